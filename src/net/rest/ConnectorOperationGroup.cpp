#include "net/rest/ConnectorOperationGroup.h"

#include <charconv>
#include <limits>

#include "core/AmountInput.h"
#include "core/VerrinLocalization.h"
#include "net/config/LoadedConfig.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Log.h"

void ConnectorOperationGroup::SendRow(const RestRow& row, std::string suffix, BaseConnector::Table body,
                                      RestAnswer::Handler onAnswer, Fail onTransport) {
    SendRowTo(row, EndpointOf(row) + suffix, std::move(body), std::move(onAnswer), std::move(onTransport));
}

void ConnectorOperationGroup::SendRowTo(const RestRow& row, std::string address, BaseConnector::Table body,
                                        RestAnswer::Handler onAnswer, Fail onTransport) {
    if (row.transport == TransportAction::ToastMe11) {
        // The toast is the app core's: the failure text goes to it.
        RestRow toasting = row;
        toasting.transport = TransportAction::FailMe11;
        Rest().SendTo(toasting, std::move(address), std::move(body), std::move(onAnswer), Toaster());
        return;
    }
    Rest().SendTo(row, std::move(address), std::move(body), std::move(onAnswer), std::move(onTransport));
}

std::string ConnectorOperationGroup::EndpointOf(const RestRow& row) {
    if (const DomainConfig* domain = LoadedConfig::Domain(); domain && row.endpoint) {
        if (const auto& member = domain->*row.endpoint) return *member;
    }
    return {};
}

BaseConnector::Table ConnectorOperationGroup::CaptchaValue() const {
    if (auto token = CaptchaToken()) return *token;
    return nullptr;
}

IConnectorServices& ConnectorOperationGroup::AppCore() {
    static IConnectorServices standIn;
    if (auto* host = Rest().GetComponent<IConnectorServices>()) return *host;
    if (Platform::Engine* engine = Platform::Engine::CurrentOrNull()) {
        if (auto* host = engine->FindObjectOfType<IConnectorServices>(true)) return *host;
    }
    return standIn;
}

void ConnectorOperationGroup::Toast(const std::string& text) {
    Platform::Log::Info("toast: " + text);
    AppCore().ShowMessage(text, kToastSeconds);
}

ConnectorOperationGroup::Fail ConnectorOperationGroup::Toaster() {
    return [this](const std::string& text) { Toast(text); };
}

std::string ConnectorOperationGroup::PhraseOf(const char* key) {
    return VerrinLocalization::GetTranslationText(key);
}

std::optional<int64_t> ConnectorOperationGroup::WholeNumber64(std::string_view text) { return AmountInput::ParseTyped(text); }

std::optional<int32_t> ConnectorOperationGroup::WholeNumber32(std::string_view text) {
    const auto value = WholeNumber64(text);
    if (!value || *value < std::numeric_limits<int32_t>::min() || *value > std::numeric_limits<int32_t>::max())
        return std::nullopt;
    return static_cast<int32_t>(*value);
}
