/*
 * Keeps the slot table through which weak handles find their objects, and reports the faults
 * raised in calls. A Referent takes a slot and a fresh serial when it is constructed and clears
 * the slot when it is destroyed, so an old handle's serial no longer matches. Reported faults are
 * counted until the count is reset.
 */
#include "engine/base/Ref.h"

#include "engine/base/Console.h"
#include "engine/base/Strings.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace qs {
namespace {

constexpr int firstInstanceId = -7'310'000;

std::vector<std::uint32_t> freeSlots;
std::uint32_t lastSerial = 0;
std::uint32_t serialAtRestart = 0;
int faultCount = 0;

} // namespace

Referent::Referent()
{
    auto& slots = detail::Handle::slots;
    // Slot 0 already exists, so the first slot added here is 1.
    if (freeSlots.empty()) {
        freeSlots.push_back(static_cast<std::uint32_t>(slots.size()));
        slots.emplace_back();
    }
    handle = {freeSlots.back(), ++lastSerial};
    freeSlots.pop_back();
    slots[handle.slot] = {this, handle.serial, true};
}

Referent::~Referent()
{
    detail::Handle::slots[handle.slot] = {};
    freeSlots.push_back(handle.slot);
}

// Counted from the last restart: if that came at serial 40, the next object has serial 41 and id
// -7310001.
int Referent::InstanceId() const { return firstInstanceId - static_cast<int>(handle.serial - serialAtRestart); }

std::string Referent::Path() const { return TypeName(typeid(*this)); }

void Referent::RestartInstanceIds() { serialAtRestart = lastSerial; }

void detail::ThrowMissing(const std::type_info& pointerType, bool wasSet)
{
    throw Fault(fmt::format("called a {} that {}", ReplaceAll(TypeName(pointerType), "*", ""),
                            wasSet ? "no longer exists" : "is none"));
}

void ReportFault(const Referent* culprit, const std::exception& error)
{
    ++faultCount;
    Console::Error("fault in {}: {}", culprit ? culprit->Path() : "a handler", error.what());
}

int FaultCount() { return faultCount; }

void ResetFaultCount() { faultCount = 0; }

std::string TypeName(const std::type_info& type)
{
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    return ReplaceAll(ReplaceAll(name ? name.get() : type.name(), "qs::", ""), "(anonymous namespace)::", "");
}

} // namespace qs
