#include "tools/ui/vista_mappa.h"

#include "impostazioni/impostazioni_programma.h"
#include "tools/georeferenziazione.h"
#include "tools/ui/modulo_mappa.h"

#include <QUrl>
#include <QVBoxLayout>

#include <utility>

namespace {

class VistaSoloMappa final : public VistaPaginaMappa {
public:
    VistaSoloMappa(ModuloMappa &modulo, QWidget *padre) : VistaPaginaMappa(padre)
    {
        const QString tessere = Impostazioni.IndirizzoMappa.trimmed();
        pagina_ = modulo.CreaPagina(
            tessere, [tessere](const QUrl &u) { return RichiestaMappaConsentita(u, tessere); }, {}, this);
        pagina_->setObjectName(QStringLiteral("VistaMappa"));
        auto *l = new QVBoxLayout(this);
        l->setContentsMargins(0, 0, 0, 0);
        l->addWidget(pagina_);
    }

    void Carica(const QUrl &pagina, std::function<void(bool)> arrivata) override
    {
        pagina_->Carica(pagina, std::move(arrivata));
    }

private:
    PaginaWebMappa *pagina_ = nullptr;
};

} // namespace

void RegistraVistaMappa()
{
    CreatoreVistaMappa() = [](QWidget *padre) -> VistaPaginaMappa * {
        ModuloMappa *modulo = CaricaModuloMappa();
        return modulo ? new VistaSoloMappa(*modulo, padre) : nullptr;
    };
}
