        ORG 32768
OFS     EQU 4
VAL     EQU 200
LBL     NOP
P1 DEFP 7
P2 DEFP P1+1
        DEFW P1,P2
        DEFW LBL,VAL,OFS
        END
