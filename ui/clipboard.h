#pragma once
// The clipboard (text only, Windows-1252).
#include <string>

namespace qz {

class Clipboard {
public:
    virtual ~Clipboard() = default;
    virtual void SetText(const std::string& text) = 0;
    virtual std::string Text() = 0;
};

// Keeps the text in memory: the clipboard until the front end installs the
// desktop's, and the test double.
class SpeicherZwischenablage : public Clipboard {
public:
    void SetText(const std::string& text) override { text_ = text; }
    std::string Text() override { return text_; }

private:
    std::string text_;
};

// The clipboard in use; the caller keeps ownership.
Clipboard& Zwischenablage();
void ZwischenablageSetzen(Clipboard* clipboard);

}  // namespace qz
