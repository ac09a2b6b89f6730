#pragma once

// The text shown for an exception that is not one of the host's own kinds.
inline constexpr char kForeignErrorText[] = "Non-VCL Exception";
