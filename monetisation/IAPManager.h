#pragma once
// The purchase manager's restore hook, and only that for now: the settings popup's restore button invokes
// OnRestore, and the store's manager attaches the handler that restores the remove-ads purchase. Nothing
// is attached by default, so a press does nothing until a manager attaches.
#include "data/Services/DataEvent.h"

class IAPManager {
public:
    static DataEvent<> OnRestore;
};
