#include "shell/programmstart.h"

#include <iostream>
#include <optional>

#include "core/cp1252.h"
#include "core/files.h"
#include "core/numconv.h"
#include "data/aktueller_dienstgeber.h"
#include "data/programmstatus.h"
#include "data/sitzung.h"
#include "data/sperren.h"
#include "editions/edition.h"
#include "elda/rueckverrav56form.h"
#include "entry/lohnarten.h"
#include "entry/persform.h"
#include "entry/rechner_kleinrechner.h"
#include "reports/lohnberichte.h"
#include "reportui/dgadatenform.h"
#include "reportui/druoptform.h"
#include "reportui/dzform.h"
#include "shell/datenform.h"
#include "shell/einzelinstanz.h"
#include "shell/hauptmenue.h"
#include "shell/passworddlg.h"
#include "shell/startassistent.h"
#include "shell/videoform.h"
#include "shell/wartenform.h"
#include "ui/application.h"
#include "ui/dialogs.h"

namespace qz {
std::string LaeuftBereitsMeldung(int jahr) {
    return "Die Lohnverrechnung " + IntToStr(jahr) + " läuft bereits und kann nicht gleichzeitig zwei mal gestartet "
           "werden!";
}

bool MehrfachstartErlaubt() { return AktuelleEdition().mehrfachstartMarker && DateiExistiert(kMehrfachstartDatei); }

void BerichteRegistrieren() {
    LohnberichteRegistrieren();
    DGADatenRegistrieren();
}

TPasswordDlg& ErsteFenstergruppeErzeugen() {
    ui::Application& a = ui::Anwendung();
    a.SetMainForm(&a.CreateForm<THauptmenue>());
    a.CreateForm<TWartenForm>();
    // The calendar and the documents window are created for each opening.
    a.CreateForm<TDatenForm>();
    a.CreateForm<TDZForm>();
    a.CreateForm<TDGAdatenForm>();
    a.CreateForm<TUrlaubsAbfindungForm>();
    a.CreateForm<TTagesLohnsteuerForm>();
    // The PDF export's windows (TPDFAuswahlForm, TPDFSpeichernUnterForm,
    // TPDFvorbereitenForm) are created for each export, TsendenAnDruckerForm
    // for each print job and the L16 previews for each wage slip.
    a.CreateForm<TPersFormLohnarten>();
    TPasswordDlg& anmeldung = a.CreateForm<TPasswordDlg>();
    a.CreateForm<TRueckVerrAV56Form>();
    a.CreateForm<TTeilGehaltForm>();
    a.CreateForm<TSonderzahlungForm>();
    a.CreateForm<TVideosForm>();
    a.CreateForm<TStartAssistentForm>();
    HilfsfensterVerbinden();
    TDruOptForm::DZTabelleZeigen = DZFormZeigen;
    TDruOptForm::RueckVerrAV56Zeigen = RueckVerrAV56FormZeigen;
    return anmeldung;
}

void ZweiteFenstergruppeErzeugen() {
    ui::Application& a = ui::Anwendung();
    // TDruckShowForm, TDatOpenForm and TAdresseForm are created for each
    // opening.
    a.CreateForm<TDruOptForm>();
    a.CreateForm<TPersForm>(*PersFormLohnarten);
    // The second group of the original also held an editor window that no
    // command of this program opens; it has no counterpart here.
}

int ProgrammAusfuehren(const std::function<void()>& hauptschleife) {
    const Edition& e = AktuelleEdition();

    std::optional<Einzelinstanz> waechter;
    if (!MehrfachstartErlaubt()) {
        waechter.emplace(e.mutexName);
        if (waechter->LaeuftBereits()) {
            const std::string meldung = LaeuftBereitsMeldung(e.jahr);
            std::cerr << Cp1252ZuUtf8(meldung) << std::endl;
            Dialog().Meldung(meldung);
            return kExitcodeLaeuftBereits;
        }
    }

    // Temporaries of a program that stopped while writing (held ones stay).
    UebrigeTemporaereEntfernen("");
    UebrigeTemporaereEntfernen("ELDA");

    // An error of the start-up load ends the program after its error box.
    if (!ui::UserEvent([] { ProgrammStartLaden(); })) return 1;

    ui::Anwendung().SetTitle(e.anwendungsTitel);
    BerichteRegistrieren();
    TPasswordDlg& anmeldung = ErsteFenstergruppeErzeugen();
    if (TWartenForm* warten = WartenForm()) warten->Starten();
    ZweiteFenstergruppeErzeugen();

    if (!AnmeldungPruefen(&anmeldung)) return 0;
    ui::UserEvent([] { HinterlasseneSperrenMelden(AktuellerDienstgeber); });

    VorschlagMonat = 0;
    if (hauptschleife) {
        hauptschleife();
    } else {
        ui::Anwendung().Run();
    }
    return 0;
}

}  // namespace qz
