#pragma once

#include "game/simulation/operatives/ServicePoint.h"

namespace qs {

/// The service point of an `OrderTargetSimple`: a timed job, or a short talk with the customer.
class SimpleServicePoint : public ServicePoint {
public:
    struct Dialogue {
        static void Describe(Schema<Dialogue>& schema);

        bool wasUsed = false;
        bool operativeFirst = true;
        std::vector<std::string> operativeTexts, customerTexts;
    };

    static void Describe(Schema<SimpleServicePoint>& schema);

    std::vector<Dialogue> dialogues;
    bool hideWhileWorking = false;

private:
    Routine Interaction(Ref<Operative> worker) override;
    void UnlockNextTarget() override;

    /// The dialogue for the customer, if any, which is marked as used.
    std::optional<Dialogue> TakeDialogue();
    Routine Talk(Ref<Operative> worker, Dialogue dialogue);
    bool IsHiddenWithoutOrder() const;
    /// Only with `hideWhileWorking`.
    void ShowOwnSprite(bool show) const;
};

} // namespace qs
