/*
 * Keeps the registry of class descriptions, and finds, reads and copies fields through them.
 * Lookups walk from a class up through its bases, while copying starts at the topmost base. The
 * registry holds addresses, so a registered description must stay alive and in place.
 */
#include "engine/scene/ClassInfo.h"

#include "engine/assets/Data.h"
#include "engine/base/Strings.h"

#include <fmt/format.h>

namespace qs {
namespace {

std::vector<const ClassInfo*>& Registered()
{
    // Being local, the list is built on first use, so classes can register while other files'
    // globals are still being initialised.
    static std::vector<const ClassInfo*> classes;
    return classes;
}

template <class Member>
const Member* FindMember(const ClassInfo* info, std::vector<Member> ClassInfo::*members, std::string_view name)
{
    // The nearest class wins: a member hides one of the same name in a base.
    for (; info; info = info->base) {
        for (const Member& member : info->*members) {
            if (member.name == name) return &member;
        }
    }
    return nullptr;
}

} // namespace

const ClassInfo* ClassInfo::Find(std::string_view name)
{
    for (const ClassInfo* info : Registered()) {
        if (info->name == name) return info;
    }
    return nullptr;
}

const std::vector<const ClassInfo*>& ClassInfo::All() { return Registered(); }

void ClassInfo::Register(const ClassInfo& info)
{
    if (Find(info.name)) throw std::logic_error("two component classes are named " + info.name);
    Registered().push_back(&info);
}

// Compares addresses, not names, so a class must be described by one single `ClassInfo`. A class
// is also its own kind.
bool ClassInfo::IsA(const ClassInfo& other) const { return this == &other || (base && base->IsA(other)); }

const FieldInfo* ClassInfo::FindField(std::string_view fieldName) const
{
    return FindMember(this, &ClassInfo::fields, fieldName);
}

const OperationInfo* ClassInfo::FindOperation(std::string_view operationName) const
{
    return FindMember(this, &ClassInfo::operations, operationName);
}

void ClassInfo::ReadField(std::string_view fieldName, const Data& value, void* owner, const Linker& linker) const
{
    if (const FieldInfo* field = FindField(fieldName)) {
        // `locate` turns the owner and member id into the value's address, which `read` fills in.
        return field->type.read(value, field->locate(owner, field->member), linker);
    }
    std::vector<std::string> known;
    for (const ClassInfo* info = this; info; info = info->base) {
        for (const FieldInfo& field : info->fields) known.push_back(field.name);
    }
    value.Fail(fmt::format("{} has no field \"{}\" (it has: {})", name, fieldName,
                           known.empty() ? "none" : Join(known, ", ")));
}

void ClassInfo::CopyFields(const void* from, void* to, const RefMap& copies) const
{
    if (base) base->CopyFields(from, to, copies);
    for (const FieldInfo& field : fields) {
        // The cast is needed because `locate` serves both sides; `copy` takes the source as const
        // again.
        field.type.copy(field.locate(const_cast<void*>(from), field.member), field.locate(to, field.member), copies);
    }
}

} // namespace qs
