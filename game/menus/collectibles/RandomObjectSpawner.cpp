/*
 * Hides a list of objects and, when rolled, shows each by its own chance. The caller's set of
 * names is shared between spawners, so a name shown by one is not shown again by another until the
 * set is cleared.
 */
#include "game/menus/collectibles/RandomObjectSpawner.h"

#include "engine/base/Random.h"
#include "engine/scene/Schema.h"

namespace qs {

namespace {
const Registration<RandomObjectSpawner> registration("RandomObjectSpawner");
}

void RandomObjectSpawner::RandomObject::Describe(Schema<RandomObject>& schema)
{
    schema.Field("name", &RandomObject::name)
        .Field("object", &RandomObject::object)
        .Field("chance", &RandomObject::chance);
}

void RandomObjectSpawner::Describe(Schema<RandomObjectSpawner>& schema)
{
    schema.Field("randomObjects", &RandomObjectSpawner::randomObjects);
}

void RandomObjectSpawner::HideAll() const
{
    for (const RandomObject& entry : randomObjects) entry.object->SetActive(false);
}

void RandomObjectSpawner::Roll(std::set<std::string>& rolled) const
{
    for (const RandomObject& entry : randomObjects) {
        // A name is recorded only on success, so after a failed roll another spawner may still
        // show it.
        if (rolled.contains(entry.name)) continue;
        // A chance of 0.3 succeeds when the random value is below 0.3. The second test makes a
        // chance of 1 certain even if the random value is exactly 1.
        if (entry.chance > Random::Value() || entry.chance >= 1) {
            entry.object->SetActive(true);
            rolled.insert(entry.name);
        }
    }
}

} // namespace qs
