pragma ComponentBehavior: Bound

import QtQuick
import Lumaquintrel.DivuduvoControls
import Lumaquintrel.Studio

// The first-run sheet over the Studio: the agreement, then the welcome. Only the first run closes it; the user cannot.
StudioModal {
    id: sheet

    objectName: "firstRunSheet"

    FirstRunPresenter {
        id: presenter
        onIsPresentedChanged: sheet.follow()
    }

    function follow() {
        if (!parent)
            return;
        if (presenter.isPresented)
            open();
        else
            close();
    }

    // Not before the window is there to hold it.
    onParentChanged: follow()
    onClosed: presenter.sheetDismissed()
    onDefaultAction: if (presenter.page === "welcome") presenter.continueWelcome()
    onCancelAction: if (presenter.page === "usage") presenter.answerUsage(false)

    contentItem: Item {
        implicitWidth: pages.implicitWidth
        implicitHeight: pages.implicitHeight

        StudioLoader {
            id: pages
            anchors.centerIn: parent
            active: sheet.visible
            sourceComponent: presenter.page === "usage" ? usage : presenter.page === "agreement" ? agreement : welcome
            opacity: item ? 1 : 0
        }
        Component {
            id: agreement
            LicenseAgreementPage { firstRun: presenter; availableHeight: sheet.parent ? sheet.parent.height - 48 : 600 }
        }
        Component {
            id: usage
            UsageAskSheet {
                onAnswer: isYes => presenter.answerUsage(isYes)
                onOpenPrivacy: presenter.openPrivacyNotice()
            }
        }
        Component {
            id: welcome
            WelcomeSheet { firstRun: presenter }
        }
    }
}
