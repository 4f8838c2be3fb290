#pragma once
// A load request of the ad-network SDK: plain, or with extra network parameters (the banner's size bounds).
#include <map>
#include <string>

struct AdRequest {
    std::map<std::string, std::string> extras;
};
