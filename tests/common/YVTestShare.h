#ifndef YVTESTSHARE_H
#define YVTESTSHARE_H

#include <QByteArray>
#include <QList>

// Which rows of a data-driven function this run takes, when CTest runs the function in shares side
// by side (yv_test FUNCTIONS name/N sets YV_TEST_SHARE to "k/N"): the k-th of N runs of rows in
// their order, so that rows meant to follow one another mostly stay together. Without the
// variable, as when the program is started by hand, every row. Only for functions whose rows hold
// up on their own (each makes or finds what it checks).
//
//   for (int row = 0; row < rows.size(); ++row)
//       if (YVTestShare::takes(row, rows.size())) QTest::newRow(...) << ...;
class YVTestShare
{
public:
    static bool takes(int row, int rows)
    {
        const QList<QByteArray> share = qgetenv("YV_TEST_SHARE").split('/');
        bool kOk = false, nOk = false;
        const int k = share.size() == 2 ? share.at(0).toInt(&kOk) : 0;
        const int n = share.size() == 2 ? share.at(1).toInt(&nOk) : 0;
        if (!kOk || !nOk || n < 1 || k < 1 || k > n)
            return true;
        return row >= (k - 1) * rows / n && row < k * rows / n;
    }
};

#endif
