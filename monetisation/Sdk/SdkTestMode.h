#pragma once
// The test mode of the SDK stand-ins, the one real SDKs have for a developer's build: ad units fill with a
// labelled test creative after a short load, the native-ad test unit fills with a test ad, and the store is
// a sandbox whose "remove_ads" can be bought and restored. Off unless the app's --test-ads turns it on;
// off, the stand-ins behave as a build without the SDKs (no fill, no store).
namespace SdkTestMode {

bool Enabled();
void SetEnabled(bool enabled);

}  // namespace SdkTestMode
