#pragma once
// Sizes kept in twips: 15 twips to a pixel, 20 to a point.
inline constexpr int twips(int t)
{
    return (t + 7) / 15;
}
