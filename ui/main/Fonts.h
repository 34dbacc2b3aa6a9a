#pragma once

namespace tallvik {

// The fonts the windows were designed with (MS Sans Serif, Tahoma, Arial, Times New Roman)
// resolved to metric-compatible free ones (Liberation, then DejaVu). Safe to call again.
void InstallFontSubstitutes();

} // namespace tallvik
