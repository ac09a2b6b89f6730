#pragma once

// The product's name: the caption of the application window and of the
// main form while the model list is shown.
inline constexpr char kProductName[] = "Опытариум";
