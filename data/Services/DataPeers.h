#pragma once
// How a data service finds a peer it works with (the user, fish, character or rod service) at each use:
// the peers are registered one by one during start-up, some after the service that asks for them. The
// lookup goes through a finder by type that the layer holding the service registry installs (framework's
// ServiceLocator does so as the program starts); with none installed nothing is found.
#include <typeindex>
#include <typeinfo>

class DataPeers {
public:
    using Finder = void* (*)(std::type_index type);

    static void Install(Finder finder) { finder_ = finder; }

    // The peer registered under T, or null.
    template <typename T>
    static T* Find() {
        return finder_ ? static_cast<T*>(finder_(typeid(T))) : nullptr;
    }

private:
    static inline Finder finder_ = nullptr;
};
