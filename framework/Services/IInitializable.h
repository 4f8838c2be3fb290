#pragma once

// A service or scene object that is set up by one explicit call during start-up.
class IInitializable {
public:
    virtual ~IInitializable() = default;
    virtual void Initialize() = 0;
};
