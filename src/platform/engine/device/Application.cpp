/*
 * Keeps one process-wide opener behind a mutex and forwards quit requests to the current engine,
 * if there is one.
 */
#include "platform/engine/device/Application.h"

#include <mutex>

#include "platform/engine/core/Engine.h"

namespace Platform {

namespace {
std::mutex g_mutex;
std::shared_ptr<IUrlOpener>& Opener() {
    static std::shared_ptr<IUrlOpener> opener = std::make_shared<RecordingUrlOpener>();
    return opener;
}
}  // namespace

bool Application::OpenURL(const std::string& url) {
    // The local shared_ptr keeps the opener alive if it is replaced meanwhile, and lets Open() run
    // without holding the lock.
    std::shared_ptr<IUrlOpener> o;
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        o = Opener();
    }
    return o->Open(url);
}

void Application::SetUrlOpener(std::shared_ptr<IUrlOpener> opener) {
    // Ignoring null keeps Opener() dereferenceable.
    if (!opener) return;
    std::lock_guard<std::mutex> lock(g_mutex);
    Opener() = std::move(opener);
}

IUrlOpener& Application::UrlOpener() {
    std::lock_guard<std::mutex> lock(g_mutex);
    return *Opener();
}

void Application::Quit() {
    if (Engine* e = Engine::CurrentOrNull()) e->Quit();
}

}  // namespace Platform
