/*
 * Registers the plain and the skinnable text, and lets a text set its own height through a fitter.
 */
#include "game/ui/controls/Text.h"

#include "engine/scene/Schema.h"
#include "engine/ui/layout/ContentSizeFitter.h"

namespace qs::Root {

namespace {
const Registration<Text, qs::Text> registration("RootText");
const Registration<SkinableText, Text> skinableRegistration("SkinableText");
} // namespace

void SkinableText::Describe(Schema<SkinableText>& schema) { schema.Field("skinType", &SkinableText::skinType); }

void Text::FitSize()
{
    // A fitter already on the object is reused, so repeated calls do not pile up components.
    Ref<ContentSizeFitter> fitter = GetComponent<ContentSizeFitter>();
    if (!fitter) fitter = Object()->AddComponent<ContentSizeFitter>();
    fitter->SetVerticalFit(ContentSizeFitter::Fit::Preferred);
}

} // namespace qs::Root
