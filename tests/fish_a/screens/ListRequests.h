#pragma once
// The list requests of a REST popup recorded instead of sent: which lists were asked for, and
// the answer of each held until the test gives it.

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "fish_a/core/model/ResponseData.h"

namespace ScreenTesting {

template <class List>
class ListRequests {
public:
    using Callback = std::function<void(const Vurev::ResponseData&)>;

    // The popup's request hook.
    std::function<void(List, Callback)> Hook() {
        return [this](List list, Callback answer) {
            asked.push_back(list);
            pending[list] = std::move(answer);
        };
    }
    // Answers the held request of `list` with status 200 and `body`.
    void Answer(List list, const std::string& body) {
        Vurev::ResponseData r;
        r.data = body;
        r.statusCodeSardane = 200;
        Answer(list, r);
    }
    void Answer(List list, const Vurev::ResponseData& r) {
        auto answer = std::move(pending.at(list));
        pending.erase(list);
        answer(r);
    }

    std::vector<List> asked;
    std::map<List, Callback> pending;
};

}  // namespace ScreenTesting
