#pragma once
// Test double of the printer and of any canvas: records every call (fonts,
// texts at their positions, pictures, pages, job title). Installs itself as
// the printer for its lifetime unless told otherwise.
#include <string>
#include <vector>

#include "ui/canvas.h"

namespace qz {

class RecordingCanvas : public Printer {
public:
    explicit RecordingCanvas(bool alsDrucker = true) : vorher_(alsDrucker ? &Drucker() : nullptr) {
        recorder_.unitsPerInch = 254;  // tenths of a millimetre
        if (alsDrucker) DruckerSetzen(this);
    }
    ~RecordingCanvas() override {
        if (vorher_) DruckerSetzen(vorher_);
    }
    RecordingCanvas(const RecordingCanvas&) = delete;
    RecordingCanvas& operator=(const RecordingCanvas&) = delete;

    void Select(const DruckAuswahl& auswahl) override {
        ui::CanvasCall c{ui::CanvasCall::Kind::Select};
        c.text = auswahl.drucker;
        c.copies = auswahl.kopien;
        recorder_.Record(std::move(c));
    }
    void BeginDoc(const std::string& title) override {
        ui::CanvasCall c{ui::CanvasCall::Kind::BeginDoc};
        c.text = title;
        recorder_.Record(std::move(c));
    }
    void NewPage() override { recorder_.Record({ui::CanvasCall::Kind::NewPage}); }
    void EndDoc() override { recorder_.Record({ui::CanvasCall::Kind::EndDoc}); }
    void Abort() override { recorder_.Record({ui::CanvasCall::Kind::Abort}); }
    int PageWidth() override { return seitenBreite; }
    int PageHeight() override { return seitenHoehe; }
    std::vector<std::string> Fonts() override { return schriften; }

    void SetFont(const ui::Font& font) override { recorder_.SetFont(font); }
    const ui::Font& GetFont() const override { return recorder_.GetFont(); }
    void SetBrushColor(ui::Color color) override { recorder_.SetBrushColor(color); }
    void TextOut(int x, int y, const std::string& text) override { recorder_.TextOut(x, y, text); }
    int TextWidth(const std::string& text) override { return recorder_.TextWidth(text); }
    int TextHeight(const std::string& text) override { return recorder_.TextHeight(text); }
    void Draw(int x, int y, const ui::Picture& picture) override { recorder_.Draw(x, y, picture); }
    void StretchDraw(const ui::Rect& rect, const ui::Picture& picture) override { recorder_.StretchDraw(rect, picture); }
    void FillRect(const ui::Rect& rect) override { recorder_.FillRect(rect); }

    // Every call in order.
    const std::vector<ui::CanvasCall>& Calls() const { return recorder_.Calls(); }
    // The calls of one kind.
    std::vector<ui::CanvasCall> Calls(ui::CanvasCall::Kind kind) const {
        std::vector<ui::CanvasCall> r;
        for (const auto& c : recorder_.Calls()) {
            if (c.kind == kind) r.push_back(c);
        }
        return r;
    }
    // The texts written, in order.
    std::vector<std::string> Texte() const {
        std::vector<std::string> r;
        for (const auto& c : recorder_.Calls()) {
            if (c.kind == ui::CanvasCall::Kind::TextOut) r.push_back(c.text);
        }
        return r;
    }
    // Pages begun (BeginDoc and each NewPage).
    int Seiten() const {
        int n = 0;
        for (const auto& c : recorder_.Calls()) {
            if (c.kind == ui::CanvasCall::Kind::BeginDoc || c.kind == ui::CanvasCall::Kind::NewPage) ++n;
        }
        return n;
    }
    void Leeren() { recorder_.Clear(); }

    int seitenBreite = 2000;  // printable A4 less margins, tenths of a millimetre
    int seitenHoehe = 2870;
    std::vector<std::string> schriften{"Arial", "Courier New", "Lucida Console"};

private:
    ui::CallRecorder recorder_;
    Printer* vorher_;
};

}  // namespace qz
