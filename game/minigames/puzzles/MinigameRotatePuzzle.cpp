/*
 * Turns tiles to random multiples of a step and finishes once every angle is within the tolerance.
 * A hold that sweeps a full step turns the tile along with the pointer, while a press released
 * without such a turn starts `Step`, which animates a single step. Both ways end in `CheckWin` and
 * both obey `allowRotation`, which is off during the animation and after a win.
 */
#include "game/minigames/puzzles/MinigameRotatePuzzle.h"

#include "engine/base/Random.h"
#include "engine/scene/Schema.h"
#include "game/core/M.h"
#include "game/devtools/DebugManager.h"
#include "game/minigames/MinigameElement.h"

#include <numeric>

namespace qs {
namespace {

const Registration<MinigameRotatePuzzle, MinigamePopup> registration("MinigameRotatePuzzle");

constexpr float finishDelay = 1;

/// Degrees, positive anticlockwise.
float SignedAngle(Vec2 from, Vec2 to)
{
    // The lengths cancel out, so neither vector needs normalising. From (1, 0) to (0, 1) the cross
    // product is 1 and the dot product 0, which gives 90.
    return glm::degrees(std::atan2(from.x * to.y - from.y * to.x, glm::dot(from, to)));
}

} // namespace

void MinigameRotatePuzzle::Describe(Schema<MinigameRotatePuzzle>& schema)
{
    using Self = MinigameRotatePuzzle;
    schema.Field("elementButtons", &Self::elementButtons)
        .Field("rotationIncrement", &Self::rotationIncrement)
        .Field("rotationTime", &Self::rotationTime)
        .Field("allowedRotationRepetitions", &Self::allowedRotationRepetitions)
        .Field("rotationTolerance", &Self::rotationTolerance);
}

void MinigameRotatePuzzle::OnInit(const Names& actors, const std::string& animationName, const std::string& rowText)
{
    closeOnClick = false;
    MinigamePopup::OnInit(actors, animationName, rowText);
}

void MinigameRotatePuzzle::OnMinigameStart()
{
    MinigamePopup::OnMinigameStart();
    // Without a step there are no angles to start from or turn by, and the count of them is beyond any number.
    if (rotationIncrement <= 0) {
        M::DM()->LogError(Name() + " : rotationIncrement has to be greater than 0");
        OnMinigameFinish();
        return;
    }
    Scramble();
    activeButton = nullptr;
    allowRotation = true;
}

void MinigameRotatePuzzle::Scramble()
{
    // A step of 90 gives 5 positions, 0 to 4, for angles from 0 to 360.
    std::vector<int> available(int(360 / rotationIncrement) + 1);
    std::iota(available.begin(), available.end(), 0);
    std::vector<int> uses(available.size());

    for (const Ref<MinigameElementButton>& tile : elementButtons) {
        const int position = Random::Pick(available);
        tile->Object()->SetLocalAngle(rotationIncrement * float(position));
        // A position leaves the pool once it has been used the allowed number of times. The counts
        // are indexed by the position itself, so removals do not disturb them. The last position
        // stays, because the next pick needs something to draw from.
        if (++uses[position] < allowedRotationRepetitions) continue;
        if (available.size() > 1) std::erase(available, position);
        else M::DM()->LogWarning(Name() + " : too many elements to solve random rotation with given parameters");
    }
}

void MinigameRotatePuzzle::OnButtonDown(Ref<MinigameElementButton> tile)
{
    wasDragged = false;
    if (!tile) return;
    activeButton = tile;
    touchVector = tile->PointerPosition() - tile->Object()->Position2D();
}

void MinigameRotatePuzzle::OnButtonHold(Ref<MinigameElementButton> tile)
{
    if (!allowRotation || !activeButton || !tile) return;
    const Ref<SceneObject> turned = activeButton->Object();
    // The pointer may have strayed onto another tile; its position is read from that one, but the
    // tile first pressed is the one that turns.
    const Vec2 toPointer = tile->PointerPosition() - turned->Position2D();
    const float steps = std::trunc(SignedAngle(touchVector, toPointer) / rotationIncrement);
    // `touchVector` is kept here, so small movements add up to a step. With a step of 45, a sweep
    // of 44 does nothing yet, and one of 100 turns the tile by 90.
    if (steps == 0) return;

    turned->SetLocalAngle(turned->LocalAngle() + rotationIncrement * steps);
    touchVector = toPointer;
    wasDragged = true;
    CheckWin();
}

void MinigameRotatePuzzle::OnButtonUp(Ref<MinigameElementButton> tile)
{
    activeButton = nullptr;
    if (!tile || wasDragged || !allowRotation) return;
    // The right half turns clockwise, the left half anticlockwise.
    const bool onRightHalf = tile->PointerPosition().x >= tile->Object()->Position2D().x;
    StartRoutine(Step(tile->Object(), onRightHalf ? -1 : 1));
}

Routine MinigameRotatePuzzle::Step(Ref<SceneObject> tile, float sign)
{
    const float from = tile->LocalAngle();
    const float to = from + rotationIncrement * sign;
    // A second turn begun midway would take a half-turned angle as its start and leave the tile
    // off the steps.
    allowRotation = false;
    for (float elapsed = 0; elapsed < rotationTime;) {
        elapsed += Time::Delta();
        tile->SetLocalAngle(Lerp(from, to, elapsed / rotationTime));
        co_await NextFrame();
    }
    // Has to come before `CheckWin`, which switches it off on a win; the other way round, tiles
    // could be turned after the puzzle is solved.
    allowRotation = true;
    // Lands exactly on the step however long the last frame was, and does the whole turn when
    // `rotationTime` is 0.
    tile->SetLocalAngle(to);
    CheckWin();
}

void MinigameRotatePuzzle::CheckWin()
{
    const auto isUpright = [this](const auto& tile) { return tile->Object()->LocalAngle() <= rotationTolerance; };
    if (!std::ranges::all_of(elementButtons, isUpright)) return;
    // Keeps a further turn from undoing the win or starting a second finish during the delay.
    allowRotation = false;
    StartRoutine(FinishAfter(finishDelay));
}

} // namespace qs
