#pragma once

#include "engine/scene/Component.h"

#include <set>

namespace qs {

class Collectible;

/// The top of the collectibles' tree. It sets the room up from the profile at every visit.
class CollectibleRoot : public Component {
public:
    virtual void Init();
    /// For the map's badge. Only the first top piece's branch counts: the pieces are meant to form one tree.
    void StoreCheapestPrice() const;
    void UpdatePriceSigns() const;
    bool AllCollectiblesPurchased() const;

    /// The random objects shown in this visit, by name.
    std::set<std::string> rolledRandomObjects;

private:
    void OnFirstFrame() override;

    std::vector<Ref<Collectible>> childrenCollectibles;
};

} // namespace qs
