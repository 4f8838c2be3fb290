#pragma once
// Identifiers of the store products the game sells.
class KeysPackageIAP {
public:
    KeysPackageIAP() = delete;

    static constexpr const char* remove_ads = "remove_ads";
};
