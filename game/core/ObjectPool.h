#pragma once

#include "engine/scene/Component.h"

#include <deque>

namespace qs {

/// Keeps copies of one template for reuse, and hands out their `T`. The copies belong to their container.
template <class T> class ObjectPool {
public:
    virtual ~ObjectPool() = default;

    /// A negative limit is none.
    void Init(Ref<SceneObject> pooledTemplate, int sizeLimit, int initialSize, Ref<SceneObject> container)
    {
        if (!pooledTemplate->GetComponent<T>()) {
            throw Fault("the pooled template " + pooledTemplate->Path() + " has no " + TypeName(typeid(T)));
        }
        original = pooledTemplate;
        poolSizeLimit = sizeLimit;
        containerTransform = container;
        totalObjectsInPool.clear();
        availableObjectsInPool.clear();
        for (int i = 0; i < initialSize; ++i) GrowPool();
    }

    /// The copy that has waited longest, activated; none when all are in use and the limit is reached.
    Ref<T> GetFromPool()
    {
        std::erase(availableObjectsInPool, nullptr);
        if (availableObjectsInPool.empty()) GrowPool();
        if (availableObjectsInPool.empty()) return {};

        const Ref<T> taken = availableObjectsInPool.front();
        availableObjectsInPool.pop_front();
        taken->Object()->SetActive(true);
        return taken;
    }

    /// Once for each time it was taken.
    void ReturnToPool(Ref<T> returnedObject)
    {
        returnedObject->Object()->SetActive(false);
        ClearObject(returnedObject);
        availableObjectsInPool.push_back(returnedObject);
    }

    const std::vector<Ref<T>>& TotalObjectsInPool() const { return totalObjectsInPool; }

protected:
    virtual void ClearObject(Ref<T> objectToClear) = 0;

private:
    void GrowPool()
    {
        if (poolSizeLimit >= 0 && Count(totalObjectsInPool) >= poolSizeLimit) return;
        const Ref<T> made = Instantiate(original, containerTransform)->template GetComponent<T>();
        totalObjectsInPool.push_back(made);
        ReturnToPool(made);
    }

    Ref<SceneObject> original, containerTransform;
    int poolSizeLimit = -1;
    std::vector<Ref<T>> totalObjectsInPool;
    std::deque<Ref<T>> availableObjectsInPool;
};

} // namespace qs
