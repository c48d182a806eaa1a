#pragma once

/// The clock, latched at the start of each frame. Game time runs at the time scale; real time ignores it.
namespace qs::Time {

float Delta();
float RealDelta();
/// Seconds since the start.
float Now();
float RealNow();
int Frame();

float Scale();
/// Takes effect with the next frame.
void SetScale(float scale);

} // namespace qs::Time

namespace qs {

/// Which of the two clocks something runs on.
enum class TimeMode { Scaled, Real };

namespace Time {
inline float Delta(TimeMode mode) { return mode == TimeMode::Real ? RealDelta() : Delta(); }
} // namespace Time

} // namespace qs
