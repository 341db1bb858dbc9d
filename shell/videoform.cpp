/*
 * Builds the training-video list. Link-styled labels each start a training video by topic name or
 * open a PDF, and the close button or Escape closes the form. A file-scope pointer holds the live
 * form: VideosForm returns it or has the application create one, and VideosZeigen shows that form
 * without modality and raises it.
 */
#include "shell/videoform.h"

#include "data/begleitprogramme.h"
#include "editions/edition.h"
#include "ui/application.h"
#include "ui/shell.h"

namespace qz {
namespace {

// Set at the end of the constructor and cleared by the destructor only while it still points to
// that same form.
TVideosForm* instanz = nullptr;

}  // namespace

// Adds a link-styled entry at x 32, 400 by 20, at height `oben`, in 10 pt underlined blue. It runs
// from the member initializers, before the constructor body.
ui::Label& TVideosForm::Eintrag(const char* name, int oben, const char* text) {
    ui::Label& l = Add<ui::Label>(name, {32, oben, 400, 20}, text);
    ui::Font f = l.GetFont();
    f.size = 10;
    f.underline = true;
    f.color = ui::Rgb(0, 70, 140);
    l.SetFont(f);
    return l;
}

TVideosForm::TVideosForm() : Form("TVideosForm") {
    SetCaption("Schulungsvideos ansehen");
    SetClientSize(450, 456);
    SetPosition(ui::FormPosition::ScreenCenter);
    SetColor(ui::clWhite);
    for (ui::Label* l : {&Ueberschrift1, &Ueberschrift2}) {
        ui::Font f = l->GetFont();
        f.size = 11;
        f.bold = true;
        l->SetFont(f);
    }
    // If the edition has no mBGM videos, Label5's caption and its video topic both switch to
    // Beitragsnachweisung, so they stay in step.
    const bool mbgm = AktuelleEdition().videosMbgm;
    if (!mbgm) Label5.SetCaption("Beitragsnachweisung");

    // `thema` is always a string literal, so the pointer copied into the handler stays valid after
    // the constructor returns.
    const auto video = [](ui::Label& l, const char* thema) {
        l.OnClick = [thema](ui::Control&) { SchulungsVideoStarten(thema); };
    };
    video(Label1, "NeuenDN-anlegen");
    video(Label2, "Dienstgeber_anlegen");
    video(Label3, "Abrechnung_erstellen_QZ");
    video(Label4, "Ueberweisungs-Buchungsliste");
    video(Label5, mbgm ? "mBGM" : "Beitragsnachweisung");
    video(Label6, "ELDA-Übermittlung");
    video(Label10, "ELDA-Übermittlung");
    video(Label7, "Bericht_Steuern_DB_DZ");
    video(Label8, "Jahreslohnzettel");
    video(Label9, "Jahreslohnzettel_elektronisch");
    video(Label11, "Kommunalsteuererklaerung");
    Label29.OnClick = [](ui::Control&) { DokumentOeffnen("QZ_Handbuch.pdf"); };
    Label34.OnClick = [](ui::Control&) { DokumentOeffnen("HTML\\VersichertenMeldungElda.pdf"); };
    SchliessenButton.OnClick = [this](ui::Control&) { Close(); };
    SchliessenButton.SetCancel(true);  // Escape
    instanz = this;
}

TVideosForm::~TVideosForm() {
    if (instanz == this) instanz = nullptr;
}

TVideosForm& VideosForm() { return instanz ? *instanz : ui::Anwendung().CreateForm<TVideosForm>(); }

void VideosZeigen() {
    TVideosForm& f = VideosForm();
    f.Show();
    f.BringToFront();
}

}  // namespace qz
