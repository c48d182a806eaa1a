#pragma once

#include "game/core/C.h"
#include "game/level/events/ScriptRow.h"

// The events that set the scene around the actors. Those that derive from `TimelineEventDummy` act at once, and do the
// same whether they are played or skipped.
namespace qs {

class AudioClip;
class Minigame;

/// Moves and zooms the camera, relative to the view it would have by itself.
class TimelineEventCAMERA : public TimelineEvent {
public:
    void Init(const Row& row);
    void Play() override;
    void Skip() override;

private:
    Vec2 position{0};
    float scale = 1;
    float duration = 0;
};

/// Lifts the curtain, and unlocks it.
class TimelineEventFADEIN : public TimelineEvent {
public:
    void Init(const Row& row);
    void Play() override;
    void Skip() override;

protected:
    virtual void Fade(float seconds) const;

private:
    float duration = 0;
};

/// Draws the curtain, and locks it until a FADEIN or the end of the level.
class TimelineEventFADEOUT : public TimelineEventFADEIN {
    void Fade(float seconds) const override;
};

/// Shows a caption, or without a text takes it away.
class TimelineEventTEXT : public TimelineEventDummy {
public:
    void Init(const Row& row) { text = row.text; }
    void Skip() override;

private:
    std::string text;
};

/// Adds a line under the object tagged "CreditsParent". A skipped row adds none.
class TimelineEventCREDITSLINE : public TimelineEvent {
public:
    void Init(const Row& row);
    void Play() override;

private:
    std::string text;
};

/// Plays a clip of the level's own, once or as the ambience, or stops the ambience. A skipped row brings silence.
class TimelineEventSOUND : public TimelineEvent {
public:
    void Init(const Row& row);
    void Play() override;
    void Skip() override;

private:
    Asset<AudioClip> clip;
    bool ambient = false;
    bool stop = false;
};

class TimelineEventTHEME : public TimelineEventDummy {
public:
    void Init(const Row& row);
    void Skip() override;

private:
    std::string name;
    float duration = -1;
};

/// Switches a spawned actor's attachments, or else a `Togglable`.
class TimelineEventTOGGLE : public TimelineEventDummy {
public:
    void Init(const Row& row);
    void Skip() override;

private:
    void SwitchTogglable() const;

    std::string objectName;
    std::vector<std::string> states;
};

class TimelineEventSTORYACHIEVEMENT : public TimelineEventDummy {
public:
    void Init(const Row& row) { achievementParams = C::GetTimelineParams(Last(row.args), "title"); }
    void Skip() override;

private:
    C::TimelineParams achievementParams;
};

/// Tells the player what to do in the briefing panel, or without a text hides it.
class TimelineEventOBJECTIVE : public TimelineEventDummy {
public:
    void Init(const Row& row);
    void Skip() override;

private:
    std::string text;
    C::TimelineParams params;
};

/// MINIGAME and POPUP. It is the minigame that finishes the event.
class TimelineEventMINIGAME : public TimelineEvent {
public:
    void Init(const Row& row);
    void Play() override;
    void Skip() override;

    Ref<Minigame> minigame;

private:
    std::string text, animName;
    std::vector<std::string> actors;
};

/// Hides the level's critter at one of the places named.
class TimelineEventCRITTER : public TimelineEventDummy {
public:
    static constexpr std::string_view INSTANTSHOW_PARAMETER = "instantShow";
    static constexpr std::string_view DONTHIDE_PARAMETER = "dontHide";

    void Init(const Row& row);
    void Skip() override;

private:
    std::vector<std::string> critterNames;
    bool instantShow = false;
    bool dontHide = false;
};

/// STOCKER: sets a pile's count, or with a sign changes it.
class TimelineEventSETUP : public TimelineEventDummy {
public:
    void Init(const Row& row);
    void Skip() override;

private:
    std::function<void()> setupCallback;
};

} // namespace qs
