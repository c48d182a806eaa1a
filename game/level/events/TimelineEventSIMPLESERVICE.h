#pragma once

#include "game/level/events/TimelineEventORDER.h"

namespace qs {

/// Sends a customer, alone and with a single order, to a simple service spot. Two more parameters of the place: "tgt"
/// is where it goes after the service, and "dlg" chooses the dialogue (by number, or else the first unused one).
class TimelineEventSIMPLESERVICE : public TimelineEventORDER {
public:
    void Play() override;

    Ref<OrderTarget> afterServiceOrderTarget;

private:
    void BringCustomer() override;
    void ChooseDialogue() const;
    void CreateOrder() const;
};

} // namespace qs
