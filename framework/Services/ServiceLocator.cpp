/*
 * Keeps the process-wide service table behind one mutex and does the untyped work under the
 * header's templates. Entries are held as void pointers, so the type_index key alone says what
 * each one points at. Store, Erase and ClearAll carry what leaves the table out of the locked
 * block in a local.
 */
#include "framework/Services/ServiceLocator.h"

#include <mutex>
#include <unordered_map>
#include <utility>

#include "data/Services/DataPeers.h"

namespace {

struct Registry {
    std::unordered_map<std::type_index, std::shared_ptr<void>> services;
    std::mutex syncRoot;
};

Registry& GetRegistry() {
    // Built on first use, so a service stored or sought during another file's static
    // initialisation still finds a ready table.
    static Registry registry;
    return registry;
}

}  // namespace

const bool ServiceLocator::dataPeersInstalled = (DataPeers::Install(&ServiceLocator::Find), true);

// An owned service that leaves the table is destroyed after the lock is released: its destructor may
// call the registry again.

bool ServiceLocator::Store(std::type_index type, std::shared_ptr<void> instance, bool replace) {
    Registry& registry = GetRegistry();
    std::shared_ptr<void> previous;
    {
        std::lock_guard lock(registry.syncRoot);
        // A new type gets an empty entry, which the exchange fills; an existing one is left as it
        // was, so refusing a replacement changes nothing.
        auto [it, added] = registry.services.try_emplace(type);
        if (!added && !replace) return false;
        previous = std::exchange(it->second, std::move(instance));
    }
    return true;
}

void* ServiceLocator::Find(std::type_index type) {
    Registry& registry = GetRegistry();
    std::lock_guard lock(registry.syncRoot);
    auto found = registry.services.find(type);
    // A non-owning entry still returns its pointer here, although it has no control block.
    return found == registry.services.end() ? nullptr : found->second.get();
}

bool ServiceLocator::Erase(std::type_index type) {
    Registry& registry = GetRegistry();
    std::shared_ptr<void> previous;
    {
        std::lock_guard lock(registry.syncRoot);
        auto found = registry.services.find(type);
        if (found == registry.services.end()) return false;
        previous = std::move(found->second);
        registry.services.erase(found);
    }
    return true;
}

void ServiceLocator::ClearAll() {
    Registry& registry = GetRegistry();
    std::unordered_map<std::type_index, std::shared_ptr<void>> previous;
    {
        std::lock_guard lock(registry.syncRoot);
        previous.swap(registry.services);
    }
}
