<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="cs_CZ">
<context>
    <name>Messages</name>
    <message>
        <source>Chybny vyraz</source>
        <translation>Malformed expression</translation>
    </message>
    <message>
        <source>Chybne cislo</source>
        <translation>Malformed number</translation>
    </message>
    <message>
        <source>Chybný výraz</source>
        <translation>Invalid expression</translation>
    </message>
    <message>
        <source>Dělení nulou</source>
        <translation>Division by zero</translation>
    </message>
    <message>
        <source>Nepřípustný základ reálné mocniny</source>
        <translation>Invalid base of a real power</translation>
    </message>
    <message>
        <source>Nepřípustný argument logaritmu</source>
        <translation>Invalid argument of logarithm</translation>
    </message>
    <message>
        <source>Nedefinovaný tangens</source>
        <translation>Tangent undefined</translation>
    </message>
    <message>
        <source>Záporný argument odmocniny</source>
        <translation>Negative argument of square root</translation>
    </message>
    <message>
        <source>Nepřípustný argument arcsin</source>
        <translation>Invalid argument of arcsin</translation>
    </message>
    <message>
        <source>Nepřípustný argument arccos</source>
        <translation>Invalid argument of arccos</translation>
    </message>
    <message>
        <source>Nepřípustný argument faktoriálu</source>
        <translation>Invalid argument of factorial</translation>
    </message>
    <message>
        <source>Dva uzly mají stejné x</source>
        <translation>Two nodes have the same x</translation>
    </message>
    <message>
        <source>Funkce není v uzlu definována</source>
        <translation>The function is not defined at a node</translation>
    </message>
    <message>
        <source>Prázdný definiční obor: začátek musí být menší než konec</source>
        <translation>Empty domain: the start must be less than the end</translation>
    </message>
    <message>
        <source>Definiční obor musí být konečný</source>
        <translation>The domain must be finite</translation>
    </message>
    <message>
        <source>Počet uzlů musí být 2 až 100</source>
        <translation>The number of nodes must be 2 to 100</translation>
    </message>
    <message>
        <source>Zadejte alespoň 2 uzly</source>
        <translation>Give at least 2 nodes</translation>
    </message>
    <message>
        <source>Nejvýše 100 uzlů</source>
        <translation>At most 100 nodes</translation>
    </message>
    <message>
        <source>Uzel musí mít konečné souřadnice</source>
        <translation>A node must have finite coordinates</translation>
    </message>
    <message>
        <source>Přetečení: číslo je mimo rozsah</source>
        <translation>Overflow: the number is out of range</translation>
    </message>
    <message>
        <source>Neplatná operace s čísly</source>
        <translation>Invalid operation on numbers</translation>
    </message>
    <message>
        <source>Dva uzly mají stejné x (x = %1)</source>
        <translation>Two nodes have the same x (x = %1)</translation>
    </message>
    <message>
        <source>Funkce není v uzlu definována x = %1: %2</source>
        <translation>The function is not defined at the node x = %1: %2</translation>
    </message>
    <message>
        <source>Set Points by Mouse!</source>
        <translation>Set Points by Mouse!</translation>
    </message>
</context>
<context>
    <name>Names</name>
    <message>
        <source>polynom</source>
        <translation>polynomial</translation>
    </message>
    <message>
        <source>přirozený splajn</source>
        <translation>natural spline</translation>
    </message>
    <message>
        <source>splajn not-a-knot</source>
        <translation>not-a-knot spline</translation>
    </message>
    <message>
        <source>lomená čára</source>
        <translation>piecewise linear</translation>
    </message>
    <message>
        <source>ekvidistantní</source>
        <translation>equidistant</translation>
    </message>
    <message>
        <source>Čebyševovy</source>
        <translation>Chebyshev</translation>
    </message>
    <message>
        <source>Čebyševovy extrémy</source>
        <translation>Chebyshev extrema</translation>
    </message>
    <message>
        <source>náhodné</source>
        <translation>random</translation>
    </message>
    <message>
        <source>vlastní</source>
        <translation>custom</translation>
    </message>
</context>
<context>
    <name>TControl_Panel</name>
    <message>
        <source>Vymaž graf</source>
        <translation>Clear plot</translation>
    </message>
    <message>
        <source>Konec</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Konstrukce</source>
        <translation>Plot</translation>
    </message>
    <message>
        <source>počet bodů</source>
        <translation>points</translation>
    </message>
    <message>
        <source>Měřítko pro graf:</source>
        <translation>Plot range:</translation>
    </message>
    <message>
        <source>body zadány</source>
        <translation>points given</translation>
    </message>
    <message>
        <source>tabulkou</source>
        <translation>by table</translation>
    </message>
    <message>
        <source>myší</source>
        <translation>by mouse</translation>
    </message>
    <message>
        <source>Sestroj</source>
        <translation>Draw</translation>
    </message>
    <message>
        <source>zadané body</source>
        <translation>given points</translation>
    </message>
    <message>
        <source>zadanou funkci</source>
        <translation>given function</translation>
    </message>
    <message>
        <source>interpolační polynom</source>
        <translation>Lagrange polynomial</translation>
    </message>
    <message>
        <source>kubický splajn</source>
        <translation>cubic spline</translation>
    </message>
    <message>
        <source>zadání</source>
        <translation>example</translation>
    </message>
    <message>
        <source>původní</source>
        <translation>original</translation>
    </message>
    <message>
        <source>odmocnina</source>
        <translation>square root</translation>
    </message>
    <message>
        <source>Rungeova fce</source>
        <translation>Runge</translation>
    </message>
</context>
<context>
    <name>TMessageBoxes</name>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
</context>
</TS>
