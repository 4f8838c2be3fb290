/*
 * Gives the shared restore event its single definition in the program.
 */
#include "monetisation/IAPManager.h"

DataEvent<> IAPManager::OnRestore;
