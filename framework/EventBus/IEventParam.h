#pragma once

// Marker of the EventDispatcher's records.
struct IEventParam {};
