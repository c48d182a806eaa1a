#pragma once

namespace qs {

/// The steps of a level, in the order of play. `Summary` has no sheet.
enum class TimelineType { None, Intro, Gameplay, Outro, Summary };

} // namespace qs
