/*
 * Abstract string and integer storage by key, where each load names its own default, so the caller
 * decides what an absent value means.
 */
#pragma once
#include <string>

// Key-value access shared by the data services.
class IDataService {
public:
    virtual ~IDataService() = default;
    virtual void SaveDataString(const std::string& key, const std::string& value) = 0;
    virtual std::string LoadDataString(const std::string& key, const std::string& defaultValue) = 0;
    virtual void SaveDataInt(const std::string& key, int value) = 0;
    virtual int LoadDataInt(const std::string& key, int defaultValue) = 0;
};
