/*
 * Registers two marker components and describes their fields, a main reference and a list for the
 * followers in each; they only hold data, and other code has to read it.
 */
#include "game/level/stage/Markers.h"

#include "engine/scene/Schema.h"
#include "game/simulation/operatives/OperativeTarget.h"
#include "game/simulation/paths/Node.h"

namespace qs {
namespace {

const Registration<SpawnPoint> spawnRegistration("SpawnPoint");
const Registration<TargetPoint> targetRegistration("TargetPoint");

} // namespace

void SpawnPoint::Describe(Schema<SpawnPoint>& schema)
{
    schema.Field("spawn", &SpawnPoint::spawn).Field("followerSpawns", &SpawnPoint::followerSpawns);
}

void TargetPoint::Describe(Schema<TargetPoint>& schema)
{
    schema.Field("target", &TargetPoint::target).Field("followerTargets", &TargetPoint::followerTargets);
}

} // namespace qs
