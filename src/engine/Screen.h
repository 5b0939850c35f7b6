#pragma once

namespace engine {

// Values of Screen::sleepTimeout besides a number of seconds.
namespace SleepTimeout {
inline constexpr int NeverSleep = -1;
inline constexpr int SystemSetting = -2;
} // namespace SleepTimeout

// The screen (the window on desktop), as the backend reports it.
namespace Screen {
int width();
int height();
float dpi();
void SetSize(int width, int height); // by the backend when the window changes
void SetDpi(float dpi);

// Whether the display may dim and sleep while the game runs (the backend applies it).
int sleepTimeout();
void SetSleepTimeout(int timeout);
} // namespace Screen

} // namespace engine
