#pragma once
// Camera values of a data asset; nothing reads them.
struct CameraData {
    float zoomInFOV = 55;
    float zoomOutFOV = 60;
    float zoomInDuration = 0.25f;
    float zoomOutDuration = 0.25f;
    bool isLeftFollowPlayer = false;
    float left3rdViewFollowOffset = -400;
    bool isRightFollowPlayer = false;
    float right3rdViewFollowOffset = -400;

    bool IsLeftFollowPlayer() const { return isLeftFollowPlayer; }
};
