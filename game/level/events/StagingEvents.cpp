/*
 * Carries out the scenery side of a timeline: camera, curtain, captions, sound, themes,
 * togglables, objectives, minigames and stock. Init reads the row into fields, and the later call
 * to Play or Skip hands them to the managers. Camera moves and fades finish through a callback or
 * timer, and a minigame is given its event to finish; the instant events keep their work in Skip.
 */
#include "game/level/events/StagingEvents.h"

#include "engine/audio/AudioSource.h"
#include "engine/base/Strings.h"
#include "engine/scene/Schema.h"
#include "game/audio/AudioManager.h"
#include "game/audio/ClipSet.h"
#include "game/audio/ThemeManager.h"
#include "game/camera/CameraManager.h"
#include "game/core/ConfigManager.h"
#include "game/core/M.h"
#include "game/core/MainManager.h"
#include "game/devtools/DebugManager.h"
#include "game/level/LevelManager.h"
#include "game/level/Timeline.h"
#include "game/level/stage/Togglable.h"
#include "game/localisation/LangManager.h"
#include "game/menus/IngameMenu.h"
#include "game/menus/achievements/StoryAchievementsConfig.h"
#include "game/minigames/Minigame.h"
#include "game/minigames/MinigameManager.h"
#include "game/simulation/actors/Actor.h"
#include "game/simulation/production/Stocker.h"
#include "game/simulation/scoring/GameplayManager.h"
#include "game/ui/UIManager.h"
#include "game/ui/controls/Image.h"
#include "game/ui/controls/Text.h"
#include "game/ui/hud/ObjectivesUI.h"
#include "game/ui/popups/StoryTextPopup.h"

namespace qs {
namespace {

template <class Event> using EventRegistration = Registration<Event, TimelineEvent>;

const EventRegistration<TimelineEventCAMERA> cameraRegistration("TimelineEventCAMERA");
const EventRegistration<TimelineEventFADEIN> fadeInRegistration("TimelineEventFADEIN");
const EventRegistration<TimelineEventFADEOUT> fadeOutRegistration("TimelineEventFADEOUT");
const EventRegistration<TimelineEventTEXT> textRegistration("TimelineEventTEXT");
const EventRegistration<TimelineEventCREDITSLINE> creditsRegistration("TimelineEventCREDITSLINE");
const EventRegistration<TimelineEventSOUND> soundRegistration("TimelineEventSOUND");
const EventRegistration<TimelineEventTHEME> themeRegistration("TimelineEventTHEME");
const EventRegistration<TimelineEventTOGGLE> toggleRegistration("TimelineEventTOGGLE");
const EventRegistration<TimelineEventSTORYACHIEVEMENT> achievementRegistration("TimelineEventSTORYACHIEVEMENT");
const EventRegistration<TimelineEventOBJECTIVE> objectiveRegistration("TimelineEventOBJECTIVE");
const EventRegistration<TimelineEventMINIGAME> minigameRegistration("TimelineEventMINIGAME");
const EventRegistration<TimelineEventCRITTER> critterRegistration("TimelineEventCRITTER");
const EventRegistration<TimelineEventSETUP> setupRegistration("TimelineEventSETUP");

// In seconds, for a fade whose row has a negative duration.
constexpr float defaultFadeTime = 0.5f;

// A missing cell gives the fallback silently; a cell that is not a number gives it too, but is
// logged.
float CameraNumber(const Row& row, int index, float fallback)
{
    if (index >= Count(row.places)) return fallback;
    const std::optional<float> number = ParseFloat(row.places[index]);
    if (!number) M::DM()->LogTimelineError("CAMERA #place must hold numbers", row.places[index]);
    return number.value_or(fallback);
}

} // namespace

void TimelineEventCAMERA::Init(const Row& row)
{
    // Cells 3, -1, 2 give position (3, -1) and scale 2; a lone 3 gives position (3, 0) and scale
    // 1.
    position = {CameraNumber(row, 0, 0), CameraNumber(row, 1, 0)};
    scale = CameraNumber(row, 2, 1);
    duration = row.duration;
    if (scale <= 0) {
        // Reading the third place is within bounds: the fallback scale is 1, so a scale of zero or
        // less can only have come from that cell.
        M::DM()->LogTimelineError("CAMERA size(third number in #place) must be greater than 0", row.places[2]);
        scale = 1;
    }
}

void TimelineEventCAMERA::Play()
{
    TimelineEvent::Play();
    // The event ends when the camera manager runs the callback, not when Play returns.
    M::CM()->MoveSceneCamera(position, scale, duration, Callback([this] { Finish(); }));
}

void TimelineEventCAMERA::Skip()
{
    // The camera still has to reach its final view, since later events build on it, so it gets
    // there with no duration and no callback.
    M::CM()->MoveSceneCamera(position, scale, 0);
    TimelineEvent::Skip();
}

// A duration of 0 is kept and fades at once; only a negative one is replaced. FADEOUT shares this.
void TimelineEventFADEIN::Init(const Row& row) { duration = row.duration < 0 ? defaultFadeTime : row.duration; }

void TimelineEventFADEIN::Play()
{
    TimelineEvent::Play();
    // Fade is virtual: FADEOUT inherits the timing and the skipping from here and replaces this
    // one call.
    Fade(duration);
    CallAfter(duration, &TimelineEvent::Finish);
}

void TimelineEventFADEIN::Skip()
{
    Fade(0);
    TimelineEvent::Skip();
}

void TimelineEventFADEIN::Fade(float seconds) const { M::UI()->SheetFadeIn(seconds); }

void TimelineEventFADEOUT::Fade(float seconds) const { M::UI()->SheetFadeOut(seconds); }

void TimelineEventTEXT::Skip()
{
    if (text.empty()) M::UI()->storyTextPopup->Close();
    else M::UI()->storyTextPopup->Open(text);
    TimelineEvent::Skip();
}

// Translated when the row is built, whereas an objective is translated when it is shown.
void TimelineEventCREDITSLINE::Init(const Row& row) { text = Translate(row.text); }

void TimelineEventCREDITSLINE::Play()
{
    TimelineEvent::Play();
    // Finished before the line is made, so that the returns below cannot hold up the timeline.
    Finish();
    if (!M::UI()->creditsLineTemplate) return;
    const std::vector<Ref<SceneObject>> parents = FindTagged("CreditsParent");
    if (parents.empty()) return M::DM()->LogWarning("Credits parent not found");

    // With several tagged parents, only the first gets the line.
    const Ref<SceneObject> line = Instantiate(M::UI()->creditsLineTemplate, parents.front());
    if (const Ref<Text> label = line->FindInChildren<Text>()) label->SetText(text);
}

void TimelineEventSOUND::Init(const Row& row)
{
    if (row.args.empty()) M::DM()->LogTimelineError("SOUND event can't have empty #arg field");
    const Ref<SceneObject> level = M::MM()->levelObject;
    // Without a level object the defaults stay: no clip, neither ambient nor stop.
    if (!level) return;

    // Only the last arg cell counts. The ambient and stop parameters work by being present; their
    // values are not read.
    const C::TimelineParams params = C::GetTimelineParams(Last(row.args), "name");
    ambient = params.contains(C::AMBIENT_ID);
    stop = params.contains(C::STOP_ID);
    if (const Ref<ClipSet> clips = level->FindInChildren<ClipSet>()) clip = clips->GetAudio(params.at("name"));
}

void TimelineEventSOUND::Play()
{
    TimelineEvent::Play();
    const Ref<AudioManager> audio = M::AM();
    // Ambient is tested first, so a row with both parameters starts the ambience instead of
    // stopping it.
    if (ambient) {
        audio->ambient->SetClip(clip);
        audio->ambient->Play();
    } else if (stop) {
        audio->ambient->Stop();
    } else {
        audio->PlaySound(clip);
    }
    // The event does not wait for the clip to end.
    Finish();
}

// Ambient and stop rows silence the ambience source, other rows the sound source. The row's own
// clip is not started.
void TimelineEventSOUND::Skip()
{
    (ambient || stop ? M::AM()->ambient : M::AM()->sound)->Stop();
    TimelineEvent::Skip();
}

void TimelineEventTHEME::Init(const Row& row)
{
    name = First(row.actors);
    duration = row.duration;
}

void TimelineEventTHEME::Skip()
{
    // Without a name the row's duration has no effect.
    if (name.empty()) M::TM()->SetCurrentTheme(-1);
    else M::TM()->SetTheme(name, duration);
    // Set in both cases, so clearing the theme counts as a change too.
    M::LM()->themeChanged = true;
    TimelineEvent::Skip();
}

void TimelineEventTOGGLE::Init(const Row& row)
{
    objectName = row.actors.front();
    states.assign(row.args.begin(), row.args.end());
}

void TimelineEventTOGGLE::Skip()
{
    // Comes first because the return below would otherwise pass it by.
    TimelineEvent::Skip();
    const Ref<SceneObject> figure = M::LM()->SpawnedActor(objectName);
    const Ref<Actor> actor = figure ? figure->GetComponent<Actor>() : nullptr;
    // Attachments need both an actor and at least one state. An actor named without states is
    // looked up among the togglables instead.
    if (!actor || states.empty()) return SwitchTogglable();
    for (const std::string& state : states) actor->ToggleAnimationAttachment(state);
}

void TimelineEventTOGGLE::SwitchTogglable() const
{
    const Ref<LevelManager> level = M::LM();
    const auto found = level->togglableObjects.find(objectName);
    // An entry whose object is null is treated like a missing one.
    if (found == level->togglableObjects.end() || !found->second) {
        return M::DM()->LogTimelineWarning("Object is not togglable", objectName);
    }

    const Ref<Togglable> togglable = found->second;
    // The timeline's list gains an entry at each use, while the level's list takes an object once:
    // two TOGGLE rows for one object add two entries here and at most one there.
    level->currentTimeline->usedTogglables.push_back(togglable);
    if (!Contains(level->usedTogglables, togglable)) level->usedTogglables.push_back(togglable);
    // Without states there is one plain toggle, and the loop below has nothing to do.
    if (states.empty()) togglable->Toggle();
    for (const std::string& state : states) togglable->Toggle(state);
}

void TimelineEventSTORYACHIEVEMENT::Skip()
{
    TimelineEvent::Skip();
    const Ref<StoryAchievementsConfig> config = M::CFG()->storyAchievementsConfig;
    // Without a config, or with a title it does not know, nothing is scored.
    const Ref<StoryAchievement> achievement = config ? config->FindByTitle(achievementParams.at("title")) : nullptr;
    // The popup parameter counts by its presence alone.
    if (achievement) achievement->Score(1, achievementParams.contains(C::POPUP_ID));
}

void TimelineEventOBJECTIVE::Init(const Row& row)
{
    text = row.text;
    params = C::GetTimelineParams(First(row.args), "");
}

void TimelineEventOBJECTIVE::Skip()
{
    TimelineEvent::Skip();
    const Ref<ObjectivesUI> panel = M::UI()->gamePlayMenu->ingameBriefing;
    // Hiding leaves the text and progress parts untouched; the next objective sets them afresh.
    if (text.empty()) return panel->HideObjective();

    // The sheet gives the objective as a translation key.
    panel->body->SetText(Translate(text));
    panel->ShowObjectives();
    panel->Open(true);

    // Each part is set either way, since the panel is as the last objective left it.
    const bool withProgress = params.contains(C::PROGRESS_FRAME_ID);
    panel->progressBar->Object()->SetActive(withProgress);
    panel->iconBackgroundProgress->SetActive(withProgress);
    panel->iconBackgroundNoProgress->SetActive(!withProgress);
    if (!withProgress) return;
    // Progress goes back to zero before the frame is applied, so none is carried over from an
    // earlier objective. A frame value that is not a number counts as 0.
    panel->SetProgress(0);
    panel->HandleProgressFrame(ParseInt(params.at(C::PROGRESS_FRAME_ID)).value_or(0));
}

void TimelineEventMINIGAME::Init(const Row& row)
{
    // Both lookups rely on the factory, which makes this event only when the first arg names a
    // registered minigame.
    minigame = M::MGM()->minigames.at(row.args.front());
    actors = row.actors;
    animName = First(row.places);
    text = row.text;
}

void TimelineEventMINIGAME::Play()
{
    TimelineEvent::Play();
    // The minigame receives this event so that it can finish it, and must have it before it
    // starts.
    minigame->Init(this, actors, animName, text);
    minigame->OnMinigameStart();
}

void TimelineEventMINIGAME::Skip()
{
    // An event that has not started is played first, so that the minigame has its event and actors
    // before it is told to skip.
    if (!started) Play();
    minigame->OnMinigameSkip();
    Finish();
}

void TimelineEventCRITTER::Init(const Row& row)
{
    critterNames = row.actors;
    // Each flag may stand in any arg cell, but must match in full, including case.
    instantShow = std::ranges::count(row.args, INSTANTSHOW_PARAMETER) > 0;
    dontHide = std::ranges::count(row.args, DONTHIDE_PARAMETER) > 0;
}

void TimelineEventCRITTER::Skip()
{
    TimelineEvent::Skip();
    M::GM()->CritterSetup(critterNames, instantShow, dontHide);
}

void TimelineEventSETUP::Init(const Row& row)
{
    // The pile is looked up when the row is built. If it is missing or has no Stocker, the
    // callback stays empty and Skip changes no count.
    const Ref<SceneObject> pile = FindObject(row.actors.front());
    const Ref<Stocker> stocker = pile ? pile->GetComponent<Stocker>() : nullptr;
    if (!stocker) return;

    std::string digits = First(row.args);
    // "+5" gives 1, "-5" gives -1 and "5" gives 0, which means set rather than change.
    const int sign = digits.starts_with('+') - digits.starts_with('-');
    // The sign is cut off so that only digits are parsed; it is applied again in the callback.
    if (sign != 0) digits.erase(0, 1);
    const std::optional<int> count = ParseInt(digits);
    if (!count) return M::DM()->LogTimelineError("STOCKER unsupported arg", digits);

    setupCallback = [stocker, sign, count] {
        // The count is read when the event runs, not when it is built. With 10 in the pile, "-3"
        // gives 10 + -1 * 3 = 7, and "3" gives 3.
        stocker->SetCounter(sign == 0 ? *count : stocker->Count() + sign * *count);
    };
}

void TimelineEventSETUP::Skip()
{
    TimelineEvent::Skip();
    if (setupCallback) setupCallback();
}

} // namespace qs
