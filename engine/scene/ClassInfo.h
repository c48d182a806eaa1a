#pragma once

#include "engine/base/MemberId.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// What the engine knows of a class at run time. `Schema` fills it in; game code has no need to look at it.
namespace qs {

class Component;
class Data;
class Linker;
class RefMap;

/// How values of one type are read and copied.
struct FieldType {
    void (*read)(const Data& data, void* value, const Linker& linker);
    void (*copy)(const void* from, void* to, const RefMap& copies);
};

struct FieldInfo {
    std::string name;
    FieldType type;
    MemberId member;
    void* (*locate)(void* owner, const MemberId& member);
};

struct OperationInfo {
    std::string name;
    std::function<void(Component&, const Data& argument)> call;
};

/// Describes a component class or a record. An "owner" is the `Component*` of the one and the address of the other.
struct ClassInfo {
    std::string name;
    const ClassInfo* base = nullptr;
    std::vector<FieldInfo> fields;
    std::vector<OperationInfo> operations;
    std::unique_ptr<Component> (*create)() = nullptr;
    /// Which per-frame hooks it overrides, by `Component::Step`.
    std::array<bool, 3> steps{};

    static const ClassInfo* Find(std::string_view name);
    static const std::vector<const ClassInfo*>& All();
    static void Register(const ClassInfo& info);

    bool IsA(const ClassInfo& other) const;
    const FieldInfo* FindField(std::string_view fieldName) const;
    const OperationInfo* FindOperation(std::string_view operationName) const;

    /// Sets the field `fieldName`, or throws `DataError`.
    void ReadField(std::string_view fieldName, const Data& value, void* owner, const Linker& linker) const;
    void CopyFields(const void* from, void* to, const RefMap& copies) const;
};

} // namespace qs
