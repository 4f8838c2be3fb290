#pragma once
// Game-preferences key-value store: typed slots (int, float, text) under string keys.
//
// Semantics (the usual engine prefs):
// - A key holds one value of one type; a setter replaces the value and its type.
// - A getter of a missing key, or of a key holding another type, returns the given default.
// - HasKey is true for a key of any type. DeleteKey of a missing key does nothing.
// - Save() makes what was set durable where the store can (a checkpoint for SqliteStore).
//
// The public API is non-virtual (the defaults live here, once); stores implement the private hooks.
// A store is used from the main loop only; it is not thread-safe.
//
// Current()/SetCurrent() is the access point for game code: whoever owns the store (the app, the
// World, a test fixture) sets a non-owning pointer. A store that dies while current clears it.
#include <cstdint>
#include <string>
#include <utility>
#include <variant>

namespace engine {

using StoreValue = std::variant<int32_t, float, std::string>;

class KeyValueStore {
public:
    KeyValueStore() = default;
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;
    virtual ~KeyValueStore();

    void SetInt(const std::string& key, int32_t value) { DoSet(key, StoreValue(value)); }
    void SetFloat(const std::string& key, float value) { DoSet(key, StoreValue(value)); }
    void SetString(const std::string& key, std::string value) { DoSet(key, StoreValue(std::move(value))); }

    int32_t GetInt(const std::string& key, int32_t defaultValue = 0) const;
    float GetFloat(const std::string& key, float defaultValue = 0.0f) const;
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const;

    // The value under key with its type, or null; valid until the next call on the store.
    const StoreValue* Find(const std::string& key) const { return DoFind(key); }
    bool HasKey(const std::string& key) const { return DoFind(key) != nullptr; }
    void DeleteKey(const std::string& key) { DoDelete(key); }
    void DeleteAll() { DoDeleteAll(); }
    // Copies the value under from to the key to, as the store holds it (a row the slots would narrow or
    // cannot hold goes over whole), replacing what to held. False, with nothing changed, when from is
    // absent or the copy fails (logged).
    bool CopyKey(const std::string& from, const std::string& to) { return DoCopy(from, to); }
    void Save() { DoSave(); }

    // The store game code uses; null until its owner sets one.
    static KeyValueStore* Current();
    // Non-owning; the owner keeps the store alive while it is current (or passes null first).
    static void SetCurrent(KeyValueStore* store);

private:
    // The value under key, or null. The pointer is valid until the next call on the store.
    virtual const StoreValue* DoFind(const std::string& key) const = 0;
    virtual void DoSet(const std::string& key, StoreValue value) = 0;
    virtual void DoDelete(const std::string& key) = 0;
    virtual void DoDeleteAll() = 0;
    virtual bool DoCopy(const std::string& from, const std::string& to) = 0;
    virtual void DoSave() = 0;
};

}  // namespace engine
