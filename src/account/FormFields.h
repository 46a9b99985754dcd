#pragma once
// FormFields: what the account forms do alike with their widgets: read and empty inputs, write a
// message line, reach the REST client and the waiting overlay, fetch a captcha picture, and remap
// their handles when the overlay copies the profile window. Every widget is optional: an absent
// or gone one is skipped.

#include <string>

#include "platform/engine/core/Component.h"
#include "platform/engine/ui/InputField.h"
#include "platform/engine/ui/RawImage.h"
#include "platform/engine/ui/Text.h"

class Connector;

namespace FormFields {

std::string Read(const Platform::Handle<Platform::InputField>& field);
void Empty(const Platform::Handle<Platform::InputField>& field);
// Sets the line's text and shows it.
void Say(const Platform::Handle<Platform::Text>& line, const std::string& text);
// The same for a status line that tells either outcome: a success in the success colour (the
// theme's green), a failure in the error colour (its red).
void SayOutcome(const Platform::Handle<Platform::Text>& line, const std::string& text, bool success);
void SetText(const Platform::Handle<Platform::Text>& label, const std::string& text);
std::string Phrase(const char* key);

::Connector* Rest();
void ShowLoading();
void HideLoading();

// Fetches a captcha (replacing the REST client's token): the picture goes into `picture` and
// `field` is emptied. With `overlay` the waiting overlay shows until the picture arrives (a failed
// fetch hides it too; the old picture stays).
void FetchCaptcha(const Platform::Handle<Platform::RawImage>& picture, const Platform::Handle<Platform::InputField>& field,
                  bool overlay);

template <class... H>
void RemapAll(const Platform::CloneMap& map, H&... handles) {
    (map.Remap(handles), ...);
}

}  // namespace FormFields
