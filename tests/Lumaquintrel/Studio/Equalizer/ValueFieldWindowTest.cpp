#include "Lumaquintrel/Studio/Shell/Shared/ValueFieldEditor.h"
#include "support/Studio/StudioTest.h"

namespace lq {
namespace {

/// The preamp's kind of field, with the steps of a parametric curve, over a value that takes what it is asked for.
class PreampValueField : public StudioTest {
protected:
    PreampValueField() {
        open();
        QQuickItem& host = layOver(R"(Item {
            ValueFieldEditor {
                objectName: "editor"
                isPreamp: true
                minimum: -36
                maximum: 12
                step: 0.1
                value: 1
                onEdited: edited => value = edited
            }
        })");
        editor_ = host.findChild<ValueFieldEditor*>("editor");
    }

    ValueFieldEditor* editor_ = nullptr;
};

TEST_F(PreampValueField, AnArrowStepAppliesAtOnceAndCountsAsUntyped) {
    editor_->beginEditing();
    EXPECT_EQ(editor_->text(), "1");
    editor_->stepBy(1);
    EXPECT_DOUBLE_EQ(editor_->value(), 1.1);
    EXPECT_EQ(editor_->text(), "1.1");
    editor_->setText("-40");
    editor_->stepBy(1);  // From the typed value, kept within the range.
    EXPECT_DOUBLE_EQ(editor_->value(), -35.9);
    editor_->commit();
    EXPECT_DOUBLE_EQ(editor_->value(), -35.9);
    EXPECT_FALSE(editor_->isEditing());
}

TEST_F(PreampValueField, TypingIsReadWithinTheFieldsOwnRangeAndStep) {
    editor_->beginEditing();
    editor_->setText("−2,46 dB");
    editor_->commit();
    EXPECT_DOUBLE_EQ(editor_->value(), -2.5);
    editor_->beginEditing();
    editor_->setText("-50");
    editor_->cancel();
    editor_->commit();
    EXPECT_DOUBLE_EQ(editor_->value(), -2.5);
}

}  // namespace
}  // namespace lq
