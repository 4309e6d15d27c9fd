#pragma once
// Messages from the plug-in to a scene object by name: the plug-in names the object, a method and
// a text payload, from whatever thread it is on. The message is posted to the main-thread
// dispatcher and delivered at the next frame to the first active object of that name.

#include <string>

namespace engine::JavaMessage {

void send(std::string objectName, std::string method, std::string payload);

}  // namespace engine::JavaMessage
