// The case tree over a store of a few thousand cases: the same categories,
// order and counts as the streamed listing, every label read lazily equal to
// the one built from the listed record, a grouping stopped by its progress
// leaving the tree as it was, and a damaged record or a cut-off data file in
// the middle of a large store passed over by the tree as by the listing.
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>
#include <filesystem>
#include <fstream>
#include <map>
#include <numeric>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/library/case_tree.h"
#include "app/library/case_tree_model.h"
#include "cases/MDataBase.h"
#include "cases/case_groups.h"
#include "cases/case_listing.h"
#include "cases/store/store_layout.h"
#include "engine/base/gbk_codec.h"
#include "tree_nodes.h"

namespace {

using Summary = std::vector<std::pair<QString, int>>;  // category, cases

const char* const kCategories[] = {"同事", "VIP", "亲戚", "vip", "客户", "临时保存"};

CaseRecord Sample(int n) {
    CaseRecord r{};
    r.deleted = n % 37 == 0 ? 1 : 0;
    gbk::WriteField(r.a.name, "甲" + std::to_string(n));
    // Categories first met in a scrambled order; "VIP" and "vip" are one.
    gbk::WriteField(r.category, kCategories[(n * 7 + n / 100) % 6]);
    r.a.year = static_cast<int16_t>(1950 + n % 50);
    r.a.month = 1 + n % 12;
    r.a.day = 1 + n % 28;
    r.a.male = n % 2;
    return r;
}

std::string Records(int first, int count) {
    std::string bytes;
    for (int n = first; n < first + count; ++n) {
        CaseBytes b = EncodeCase(Sample(n));
        bytes.append(reinterpret_cast<const char*>(b.data()), b.size());
    }
    return bytes;
}

void WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string HeaderFor(int32_t slotCount, int16_t files) {
    HeaderBytes h = EncodeHeader({0, slotCount, 0, 0, files});
    return std::string(reinterpret_cast<const char*>(h.data()), h.size());
}

Summary TreeSummary(QTreeView& tree) {
    Summary s;
    const TreeNode root = RootOf(&tree);
    for (int i = 0; i < root.childCount(); ++i) s.emplace_back(root.child(i).text(), root.child(i).childCount());
    return s;
}

// The live cases as the listing streams them, grouped as the tree groups them.
Summary ListingSummary(const MDataBase& store) {
    Summary s;
    StreamCases(store, ListingScope::Matching, {}, [&](int, const CaseRecord& r) {
        const QString name = QString::fromStdString(gbk::ReadField(r.category));
        auto it = std::find_if(s.begin(), s.end(), [&](const auto& c) { return c.first.toLower() == name.toLower(); });
        if (it == s.end()) s.emplace_back(name, 1);
        else ++it->second;
    });
    return s;
}

std::vector<int> AllNumbers(const MDataBase& store) {
    std::vector<int> numbers(store.CaseCount());
    std::iota(numbers.begin(), numbers.end(), 0);
    return numbers;
}

// The record number that a case node's label ends in.
int LabelNumber(const TreeNode& node) { return node.text().section(u'|', -1).toInt(); }

}  // namespace

class CaseTreeFillTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    std::string folder_;
    MDataBase store_;
    std::unique_ptr<QTreeView> tree_;

    std::string DataPath(int k) const { return folder_ + "dat/bazi" + std::to_string(k) + ".dat"; }

    // The store written into the test's folder, and a tree over it.
    void OpenStore() {
        QVERIFY(store_.Open(folder_, 0, MDataBase::Access::ReadOnly));
        tree_.reset(NewCaseTree(store_, nullptr));
    }

    // The tree of the live cases among the numbers, as the window fills it.
    void Fill(const std::vector<int>& numbers) {
        std::optional<CaseGroups> groups = GroupByCategory(store_, numbers);
        QVERIFY(groups);
        ShowCaseGroups(*tree_, std::move(*groups));
    }

    // A store of that many sample cases in one data file, every case shown.
    void ShowAllOf(int cases) {
        WriteFile(DataPath(0), HeaderFor(cases, 1) + Records(0, cases));
        OpenStore();
        Fill(AllNumbers(store_));
    }

private slots:
    void init() {
        tree_.reset();
        folder_ = dir_.path().toStdString() + "/" + QTest::currentTestFunction() + "/";
        std::filesystem::create_directories(folder_ + "dat");
    }

    void AFewThousandCasesAsTheListingGroupsThem() {
        ShowAllOf(5000);
        const Summary listed = ListingSummary(store_);
        QCOMPARE(listed.size(), std::size_t{5});
        QCOMPARE(TreeSummary(*tree_), listed);
        const TreeNode root = RootOf(tree_.get());
        QVERIFY(root.isExpanded());
        QVERIFY(!root.child(0).isExpanded());
        // Cases in record order within their category.
        QVERIFY(LabelNumber(root.child(0).child(0)) < LabelNumber(root.child(0).child(1)));
    }

    void EveryLabelReadLazilyIsTheListedRecords() {
        // More cases than the model keeps labels of, read from both ends.
        ShowAllOf(20000);
        std::map<int, std::pair<QString, bool>> listed;
        StreamCases(store_, ListingScope::Matching, {}, [&](int n, const CaseRecord& r) {
            listed[n] = {CaseLabel(r, n), r.a.male != 0};
        });
        const CaseTreeModel& model = TreeModel(*tree_);
        const TreeNode root = RootOf(tree_.get());
        std::size_t shown = 0;
        for (int c = 0; c < root.childCount(); ++c) {
            const TreeNode category = root.child(c);
            for (int i = category.childCount() - 1; i >= 0; --i, ++shown) {
                const QModelIndex node = category.child(i).index();
                const int number = model.CaseNumber(node);
                QCOMPARE(node.data().toString(), listed.at(number).first);
                const QIcon picture = node.data(Qt::DecorationRole).value<QIcon>();
                const QIcon expected = TreeImageIcon(listed.at(number).second ? kImageMale : kImageFemale);
                QCOMPARE(picture.pixmap(16).toImage(), expected.pixmap(16).toImage());
            }
        }
        QCOMPARE(shown, listed.size());
    }

    void StoppedFillLeavesTheTreeAsItWas() {
        WriteFile(DataPath(0), HeaderFor(9000, 1) + Records(0, 9000));
        OpenStore();
        Fill({1, 2, 3});
        const Summary before = TreeSummary(*tree_);
        long long asked = 0;
        QVERIFY(!GroupByCategory(store_, AllNumbers(store_), [&](long long done, long long total) {
            asked = total;
            return done < 4096;
        }));
        QCOMPARE(asked, 9000LL);
        QCOMPARE(TreeSummary(*tree_), before);
        QCOMPARE(tree_->model()->rowCount(), 1);
    }

    void DamageInTheMiddleIsPassedOverAsByTheListing() {
        // A full first file holding a record whose deleted flag is neither 0
        // nor 1, a second cut off inside its 301st record, a third of 40 cases.
        constexpr int kDamaged = 30001;
        std::string first = HeaderFor(2 * kRecordsPerFile + 40, 3) + Records(0, kRecordsPerFile);
        first[kStoreHeaderSize + kDamaged * kCaseRecordSize + caselayout::kDeleted] = '\x07';
        WriteFile(DataPath(0), first);
        WriteFile(DataPath(1), Records(kRecordsPerFile, 300) + std::string(600, '\x01'));
        WriteFile(DataPath(2), Records(2 * kRecordsPerFile, 40));
        OpenStore();
        Fill(AllNumbers(store_));
        QCOMPARE(TreeSummary(*tree_), ListingSummary(store_));
        int shown = 0;
        for (const auto& [name, count] : TreeSummary(*tree_)) shown += count;
        const int live = StreamCases(store_, ListingScope::Matching, {}, [](int, const CaseRecord&) {});
        QCOMPARE(shown, live);
        const CaseTreeModel& model = TreeModel(*tree_);
        QVERIFY(!model.FindCase(kDamaged).isValid());
        QVERIFY(model.FindCase(kDamaged + 1).isValid());
        QVERIFY(model.FindCase(kRecordsPerFile + 299).isValid() || Sample(kRecordsPerFile + 299).deleted);
        QVERIFY(!model.FindCase(kRecordsPerFile + 300).isValid());
        QVERIFY(model.FindCase(2 * kRecordsPerFile + 1).isValid());
    }
};

QTEST_MAIN(CaseTreeFillTest)
#include "case_tree_fill_test.moc"
