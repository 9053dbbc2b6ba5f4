#include "YVQDeptSelect.h"

#include "OrgInfo.h"
#include "YVQAppWinBase.h"
#include "YVQDeptTree.h"
#include "YVQReply.h"

#include "YVQLineEdit.h"
#include "YVQToolButton.h"

#include <QHBoxLayout>
#include <QScreen>

namespace {
const char *const kLookupKey = "YVQDeptSelect_GetDeptList";
}

YVQDeptSelect::YVQDeptSelect(YVQAppWinBase *owner, YVQWidget *, const QVariant &)
    : YVQWidget(nullptr)
    , m_owner(owner)
{
    m_layout = new QHBoxLayout(this);
    m_layout->setSpacing(0);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_edit = new YVQLineEdit(this);
    m_edit->setReadOnly(true);
    m_button = new YVQToolButton(this);
    m_button->setText(QStringLiteral("..."));
    m_layout->addWidget(m_edit);
    m_layout->addWidget(m_button);
    resize(300, height());
    connect(m_button, &QToolButton::clicked, this, &YVQDeptSelect::openDeptWin);
    if (m_owner)
        connect(m_owner, &YVQAppWinBase::requestEnd, this, &YVQDeptSelect::reply);
    connect(m_edit, &QLineEdit::textChanged, this, &YVQDeptSelect::textChangedSlot);
}

YVQDeptSelect::~YVQDeptSelect() = default;

void YVQDeptSelect::setDept(const QString &deptNo, const QString &deptName)
{
    if (deptNo == m_deptNo)
        return;
    m_deptNo = deptNo;
    if (deptName.isEmpty()) {
        m_deptName.clear();
        m_edit->setText(m_deptName);
        execRequest(QLatin1String(kLookupKey), QMap<QString, QString>());
        return;
    }
    m_deptName = deptName;
    m_edit->setText(m_deptName);
}

QString YVQDeptSelect::getDeptNo() const
{
    return m_deptNo;
}

QString YVQDeptSelect::getDeptName() const
{
    return m_deptName;
}

void YVQDeptSelect::clear()
{
    m_deptNo.clear();
    m_deptName.clear();
    m_lookingUp = false;
    m_edit->clear();
}

bool YVQDeptSelect::isModify() const
{
    return m_modified;
}

void YVQDeptSelect::changeByKey(const QString &deptNo, const QString &deptName)
{
    if (deptNo == m_deptNo)
        return;
    m_lookingUp = false;
    m_deptNo = deptNo;
    m_deptName = deptName;
    m_edit->setText(m_deptName);
    emit deptChanged(m_deptNo, m_deptName);
}

void YVQDeptSelect::textChangedSlot(const QString &text)
{
    // The department's name is shown whole (within a third of the screen, past which it shows its
    // beginning), however narrow the box's share of its row.
    const int third = screen() ? screen()->availableGeometry().width() / 3 : 400;
    m_edit->setMinimumWidth(qMin(m_edit->widthShowing(text), third));
    emit lineEditModify();
}

void YVQDeptSelect::selectModifySlot()
{
    m_modified = true;
}

void YVQDeptSelect::openDeptWin()
{
    m_deptTree = new YVQDeptTree(m_owner, this);
    if (m_owner)
        m_owner->addChildWin(m_deptTree);
    connect(m_deptTree, &YVQDeptTree::selectedItemChangedSignal, this, &YVQDeptSelect::changeByKey);
    m_deptTree->show();
}

void YVQDeptSelect::execRequest(const QString &key, const QMap<QString, QString> &params)
{
    if (!m_owner) {
        // Without a window nothing can be looked up; the number stays, shown as it is.
        qWarning("YVQDeptSelect: Parent window is NULL, could not exec data request.");
        showText();
        return;
    }
    if (key != QLatin1String(kLookupKey))
        return;
    // A lookup of another field of the window may be pending already; its answer serves this
    // field too.
    m_lookingUp = true;
    m_owner->request(key, QStringLiteral("psn"), QStringLiteral("YVQDeptTree_GetDeptList"),
                     QStringLiteral("orgInfoList"), params);
    qDebug("YVQDeptSelect: YVQDeptSelect_GetDeptList request has been sent.");
}

// Without a known name the box shows the number, so a stored department is never shown as none.
void YVQDeptSelect::showText()
{
    m_edit->setText(m_deptName.isEmpty() ? m_deptNo : m_deptName);
}

void YVQDeptSelect::reply(const QString &key, YVQReply *reply)
{
    if (key != QLatin1String(kLookupKey) || !m_lookingUp)
        return;
    m_lookingUp = false;
    if (!reply) {
        qWarning("YVQDeptSelect: NULL reply has been accepted.");
        showText();
        return;
    }
    qDebug("YVQDeptSelect: YVQDeptSelect_GetDeptList request got reply.");
    // A failed lookup says nothing about the department: the stored number is kept.
    if (reply->rtnStatus() != YVQReplySuccess) {
        qWarning("YVQDeptSelect_GetDeptList: YVQDeptSelect_GetDeptList rtnStatus is not successful.");
        showText();
        return;
    }
    const QVariant body = reply->bodyData();
    if (body.metaType().id() != QMetaType::QVariantList && body.metaType().id() != QMetaType::QStringList) {
        qWarning("YVQDeptSelect: YVQDeptSelect_GetDeptList answered no list.");
        showText();
        return;
    }
    for (const QVariant &element : body.toList()) {
        OrgInfo record;
        if (!record.parse(element))
            continue;
        if (record.getStdNo() == record.getStdCode() && record.getStdNo() == m_deptNo) {
            m_deptName = record.getStdName();
            m_edit->setText(m_deptName);
            emit lookedUp(m_deptNo, m_deptName);
            return;
        }
    }
    // The organisation answered and holds no department of that number.
    m_deptNo.clear();
    m_deptName.clear();
    m_edit->clear();
    emit lookedUp(QString(), QString());
}
