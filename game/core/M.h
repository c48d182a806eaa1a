#pragma once

#include "engine/base/Ref.h"

namespace qs {

class AudioManager;
class BalanceManager;
class CameraManager;
class ConfigManager;
class DebugManager;
class DownloadManager;
class EventManager;
class GameplayManager;
class HintManager;
class InputManager;
class LangManager;
class LanguageManager;
class LevelManager;
class MainManager;
class MaterialManager;
class MinigameManager;
class OrderManager;
class PlayerProfile;
class ThemeManager;
class UIManager;
class VFXManager;

/// The way to every manager. Each shortcut finds its manager among the active objects of the loaded scenes and
/// remembers it until it is destroyed; it gives none while there is no such manager.
namespace M {

Ref<AudioManager> AM();
Ref<BalanceManager> BM();
Ref<CameraManager> CM();
Ref<ConfigManager> CFG();
Ref<DebugManager> DM();
Ref<DownloadManager> DWM();
Ref<EventManager> EM();
Ref<GameplayManager> GM();
Ref<HintManager> HM();
Ref<InputManager> IN();
Ref<LangManager> LANG();
Ref<LanguageManager> LGM();
Ref<LevelManager> LM();
Ref<MainManager> MM();
Ref<MaterialManager> MAT();
Ref<MinigameManager> MGM();
Ref<OrderManager> OM();
Ref<ThemeManager> TM();
Ref<UIManager> UI();
Ref<VFXManager> VFX();

/// Never none: made on first use, from the saved slots and the level table, which must have been read by then.
Ref<PlayerProfile> PP();

} // namespace M
} // namespace qs
