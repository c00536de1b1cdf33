#pragma once

// Gesture identifiers as the handlers know them.
constexpr int igiZoom = 259;
constexpr int igiLongTap = 264;
constexpr int igiDoubleTap = 265;

struct TGestureEventInfo
{
    int GestureID = 0;
};
