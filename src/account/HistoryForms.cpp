#include "account/HistoryForms.h"

#include "account/AccountLayout.h"
#include "account/History.h"
#include "lobby/LayoutKit.h"
#include "platform/engine/assets/Sprite.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Image.h"

using Platform::GameObject;
using namespace LayoutKit;

namespace {

PagesManager* Pager(GameObject* parent) {
    GameObject* go = Node("PageManager", parent);
    auto* pager = go->AddComponent<PagesManager>();
    pager->BtnStart = AddButton(go, "BtnStart", "<<");
    pager->BtnPrev = AddButton(go, "BtnPrev", "<");
    auto number = [go](const char* name, Platform::Handle<Platform::Button>& button, Platform::Handle<Platform::Text>& label) {
        button = AddButton(go, name, "");
        label = AddText(button->GetGameObject(), "Text", "");
    };
    number("BtnFirst", pager->BtnFirst, pager->TxtFirst);
    number("BtnSecond", pager->BtnSecond, pager->TxtSecond);
    number("BtnThird", pager->BtnThird, pager->TxtThird);
    pager->BtnNext = AddButton(go, "BtnNext", ">");
    pager->BtnEnd = AddButton(go, "BtnEnd", ">>");
    // The current page shows by its button; every number reads white, as the buttons' captions do.
    pager->MarkCurrent = true;
    pager->NorColor = Platform::Color::White();
    return pager;
}

ShowDetailInfo* TransferPage(GameObject* parent, GameObject* list) {
    GameObject* go = AccountLayout::Page(parent, "ShowDetailInfo");
    auto* page = go->AddComponent<ShowDetailInfo>();
    page->tranID = AddText(go, "TranID", "");
    page->time = AddText(go, "Time", "");
    page->service = AddText(go, "Service", "");
    page->description = AddText(go, "Description", "");
    page->amount = AddText(go, "Amount", "");
    page->btnBack = AddButton(go, "BtnBack", "Back");
    page->historyContend = list;
    return page;
}

IShowCardInfo* CardPage(GameObject* parent) {
    GameObject* go = AccountLayout::Page(parent, "ShowCardInfo");
    return HistoryForms::BuildCardInfo ? HistoryForms::BuildCardInfo(go) : nullptr;
}

}  // namespace

GameObject* HistoryForms::BuildHistory(GameObject* tabs) {
    GameObject* go = AccountLayout::Page(tabs, "PanelLichSu");
    auto* tab = go->AddComponent<History>();
    GameObject* lists = Node("Lists", go);
    tab->BtnPlayGold = AddButton(lists, "BtnPlayGold", "Play (gold)");
    tab->BtnPlayCoin = AddButton(lists, "BtnPlayCoin", "Play (coin)");
    tab->BtnNapGold = AddButton(lists, "BtnNapGold", "Top-up (gold)");
    tab->BtnNapCoin = AddButton(lists, "BtnNapCoin", "Top-up (coin)");
    tab->BtnTieuGold = AddButton(lists, "BtnTieuGold", "Cash-out");
    tab->listIcon = {Platform::Sprite::Make("icon_xu", {24, 24}), Platform::Sprite::Make("icon_zul", {24, 24})};
    tab->iconShow = tab->listIcon[1];

    GameObject* list = Node("HistoryContend", go);
    list->AddComponent<HistoryListBack>();
    tab->historyContend = list;
    ShowDetailInfo* transfer = TransferPage(go, list);
    IShowCardInfo* cards = CardPage(go);
    tab->showDetailInfo = transfer;
    tab->showCardInfo = cards;
    GameObject* rows = Node("Rows", list);
    for (int i = 0; i < History::RowsPerPage; ++i) {
        GameObject* row = Node("Row" + std::to_string(i), rows, false);
        row->GetTransform()->SetLocalPosition({0, -40.f * static_cast<float>(i), 0});
        auto* line = row->AddComponent<HistoryLine>();
        line->textTransID = AddText(row, "TransID", "");
        line->textDateFormat = AddText(row, "Date", "");
        line->textServiceName = AddText(row, "Service", "");
        line->textAmount = AddText(row, "Amount", "");
        line->textDescription = AddText(row, "Description", "");
        line->textBalance = AddText(row, "Balance", "");
        line->iconMoney = Node("IconMoney", row)->AddComponent<Platform::Image>();
        line->iconMoney2 = Node("IconMoney2", row)->AddComponent<Platform::Image>();
        line->BtnDetail = AddButton(row, "BtnDetail", "Detail");
        line->showDetailCard = cards;
        line->showDetailInfo = transfer;
        line->historyContend = list;
        tab->listHistoryLine.emplace_back(line);
    }
    tab->pageManager = Pager(list);
    return go;
}
