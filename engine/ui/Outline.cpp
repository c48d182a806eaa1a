/*
 * Registers the outline and gives its schema the colour and the distance as fields.
 */
#include "engine/ui/Outline.h"

#include "engine/scene/Schema.h"

namespace qs {

namespace {
const Registration<Outline> registration("Outline");
}

void Outline::Describe(Schema<Outline>& schema)
{
    schema.Field("color", &Outline::color).Field("distance", &Outline::distance);
}

} // namespace qs
