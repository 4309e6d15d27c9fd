/*
 * Turns a message from the Java side into a task on the main-thread dispatcher. The task owns its
 * three strings and looks for the target only when it runs, so an object created after the send
 * can still receive it. When there is no target or receiver, a warning is logged and the message
 * is dropped.
 */
#include "platform/java/JavaMessage.h"

#include <fmt/format.h>

#include "platform/core/Log.h"
#include "platform/core/MainThreadDispatcher.h"
#include "platform/scene/GameObject.h"

namespace engine::JavaMessage {

void send(std::string objectName, std::string method, std::string payload) {
    MainThreadDispatcher::post(
        [objectName = std::move(objectName), method = std::move(method), payload = std::move(payload)] {
            auto* target = GameObject::find(objectName);
            if (!target) {
                Log::warning(fmt::format("Java message {} to {}: no such object", method, objectName));
                return;
            }
            if (!target->sendMessage(method, payload))
                Log::warning(fmt::format("Java message {} to {}: no receiver", method, objectName));
        });
}

}  // namespace engine::JavaMessage
