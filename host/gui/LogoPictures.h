#pragma once
// The pictures of the logo frame, drawn in code.

#include <cairomm/surface.h>

// The product's lettering, 120 x 103.
Cairo::RefPtr<Cairo::ImageSurface> DrawProductLettering();
// The body picture: an emblem of the physics the models show.
Cairo::RefPtr<Cairo::ImageSurface> DrawBodyPicture();
// The maker's logo, 120 x 84.
Cairo::RefPtr<Cairo::ImageSurface> DrawMakerLogo();
// The program's icon, 48 x 48.
Cairo::RefPtr<Cairo::ImageSurface> DrawProgramIcon();
