#pragma once

namespace report {

// The logo printed by every layout's frame.
inline constexpr const char *LogoResource = ":/report/logo.png";

// Makes the pictures that come with the layouts available as resources; the painter calls it.
void registerReportPictures();

} // namespace report
